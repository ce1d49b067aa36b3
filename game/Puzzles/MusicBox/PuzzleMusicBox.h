#pragma once
// The music box: the crank, once fitted, is turned (a drag or a tap on the handle) to play the
// tune once. When the tune's animation brings the doll out, the music stops, the drawer opens and
// the doll can be tapped; picking up what the drawer holds completes the puzzle.
#include <memory>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Tarn::UI {
class ClickEvent;
class CursorHoverableBehaviour;
class ScrollEvent;
}  // namespace Tarn::UI
namespace Tarn::Utilities {
class PuzzleAudioEvent;
}
namespace Vix {
class VixAudioTrack;
}

namespace Tarn::Puzzles {

class PuzzleMusicBox : public PuzzleItemInteraction {
public:
    PuzzleMusicBox();
    ~PuzzleMusicBox() override;

    Engine::Ref<UI::ScrollEvent> m_handleScrollEvent;
    Engine::Ref<UI::ClickEvent> m_handleClickEvent;
    Engine::Ref<UI::ClickEvent> m_dollClickEvent;
    Engine::Ref<Engine::Animator> m_handleAnimator;
    Engine::Ref<Engine::Animator> m_boxAnimator;
    Engine::Ref<Engine::GameObject> m_doll;
    Engine::Ref<UI::CursorHoverableBehaviour> m_cursorBehaviour;
    std::string m_musicSound;
    std::string m_openDrawerSound;
    bool m_isPeforming = false;
    std::shared_ptr<Utilities::PuzzleAudioEvent> m_performEvent;

    void Init() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void PerformMusicBox();
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PuzzleMusicBox>& t);

protected:
    void AfterPuzzle() override;
    void Complete() override;

private:
    Engine::Routine WatchDoll();
    void OnDollShown();
    void OnDollClicked();
    void StopMusic();
    Engine::Task<void> CompleteAfterFrame();

    Engine::Ref<Vix::VixAudioTrack> m_musicTrack;
};

}  // namespace Tarn::Puzzles
