#pragma once
// The controller of a move-box game: it owns the boxes and, while the game runs, the d-pad
// selector over them, and tells its host when the game is over, when it enters its closing
// performance and when a box is dragged. Each game builds its own set-up and leave.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/TarnDpadTriggerableSelect.h"

namespace Tarn::Puzzles::ToyBox {

class MovableBox;

class MoveBoxGame : public Engine::MonoBehaviour {
public:
    float DpadMoveDuration = 0.3f;

    // Host callbacks; a host sets them by clearing and adding its own.
    Engine::ListenerList<> OnGameOver;
    Engine::ListenerList<> OnPerformMode;
    Engine::ListenerList<> OnBoxDragging;
    Engine::ListenerList<> OnBoxDragEnd;

    // The d-pad targets; the first is the default selection.
    std::vector<Engine::Ref<MovableBox>> m_boxs;
    // Only while the game runs.
    std::unique_ptr<Inputs::TarnDpadTriggerableSelect> m_dpadSelector;

    // Starts (or resumes) the game; false, with an error logged, for content it cannot play,
    // which leaves the game inert.
    virtual bool Setup() = 0;
    virtual void Pending() = 0;
    virtual void EndGame();

    void OnDPad(Engine::Vector2 vec);
    void OnTrigger();
    void OnTriggerRelease();
    void OnPend();

    static void Reflect(Engine::TypeBuilder<MoveBoxGame>& t);

protected:
    // The selector over m_boxs with the first box as default, the pointer on it and the box
    // shown selected; every box gets the game's step time. False (logged) without boxes.
    bool InitDPadController(Inputs::SelectMode mode);
    // The boxes still there.
    std::vector<MovableBox*> Boxes() const;
    // A box's drag end as the games share it: tell the host, then let the selector's hold go.
    void HandleBoxDragEnd();
};

}  // namespace Tarn::Puzzles::ToyBox
