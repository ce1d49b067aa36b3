#pragma once
// A card opened with one tap (or the right shoulder button) and then closed, which completes
// it; closed before it was opened, it is only left.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine

namespace Tarn::Puzzles {

class BirthdayCardHandler : public PuzzleBase {
public:
    Engine::Ref<Engine::GameObject> m_current;
    Engine::Ref<Engine::GameObject> m_after;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_paramClick;
    Engine::PersistentEvent<> OpenEvent;
    std::string m_soundOpen;
    std::string m_soundClose;

    bool IsOpen() const { return m_isOpen; }

    void OnTransitionStart() override;
    void OnClick_PlayAnimation();
    void OnRightButtonPress() override;
    // Whether the player may leave; an open card completes instead.
    bool OnAction();
    Engine::Task<bool> ReqeustToBack() override;
    // Bound to the close control.
    void TriggerExit();

    static void Reflect(Engine::TypeBuilder<BirthdayCardHandler>& t);

private:
    bool m_isOpen = false;
    bool m_completed = false;
};

}  // namespace Tarn::Puzzles
