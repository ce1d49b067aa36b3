#pragma once
// The starry-sky compass takes two items in turn: a shell on its base, then the pointer on the
// shell. The shell is recorded in the puzzle-state table (false whenever the instance is made);
// offering the pointer too early gets its own line. A template whose row is missing from the
// table is refused at Init and stays inert.
#include <string>

#include "engine/core/Ref.h"
#include "game/Puzzles/Interaction/PuzzleItemInteraction.h"

namespace Engine {
class Animator;
class Button;
}  // namespace Engine
namespace Tarn::Items {
class ItemInteractivable;
class ItemSceneObject;
}  // namespace Tarn::Items

namespace Tarn::Puzzles {

class PuzzleStarrySkyCompass : public PuzzleItemInteraction {
public:
    std::string m_pointerFailedItemKey;
    std::string m_pointerFailedOS;
    std::string m_baseClickOS;
    Engine::Ref<Items::ItemInteractivable> m_secondItemInteractivable;
    std::string m_secondItemInteractivedSound;
    Engine::Ref<Engine::Animator> m_animator;
    std::string m_clickTrigger;
    std::string m_shellBool;
    std::string m_pointerBool;
    Engine::Ref<Items::ItemSceneObject> m_compassSceneItem;
    std::string m_pickedTrigger;
    Engine::Ref<Engine::Button> m_ironBoxBaseButton;
    std::string m_shellDatatableKey = "StarrySkyCompass_Shell";

    void Init() override;
    void HandleItemInteractived(const std::string& itemKey) override;
    void HandleItemInteractiveFailed(const std::string& itemKey) override;
    void HandleSecondItemInteractived(const std::string& itemKey);
    void HandleSecondItemInteractiveFailed(const std::string& itemKey);
    // Bound to the iron box base button.
    void OnBaseClick();

    bool IsInert() const { return m_inert; }

    static void Reflect(Engine::TypeBuilder<PuzzleStarrySkyCompass>& t);

protected:
    void CurrentPuzzle() override;

private:
    void HookSecond(bool hooked);
    void OnCompassClicked();
    bool m_inert = false;
};

}  // namespace Tarn::Puzzles
