#pragma once
// The wallpaper: once the item is used it peels back on an electronic lock, whose button plays
// the ending; the ending animation's last event completes the puzzle.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine

namespace Tarn::Puzzles {

class PuzzleWallPaper : public PuzzleItemInteraction {
public:
    Engine::Ref<Engine::Button> m_electronicLock;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_interactivedTrigger;
    std::string m_transitionTrigger;
    std::string m_finishSound;

    void HandleItemInteractived(const std::string& itemKey) override;
    void OnElectronicLockClick();
    // Called by the ending animation.
    void OnFocusPerformEnd();

    static void Reflect(Engine::TypeBuilder<PuzzleWallPaper>& t);

private:
    void Fire(const std::string& trigger);
};

}  // namespace Tarn::Puzzles
