/*
 * Feeds the puzzle's callbacks into MapRule::Progress and lets it decide how a back request ends.
 * OnTransitionStart restarts the progress for each visit, using an item partway marks its step
 * done, and ReqeustToBack either completes the map or hands over to the base class.
 */
#include "game/Puzzles/Map/PuzzleMap.h"

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleMap> kPuzzleMapComponent;
}

void PuzzleMap::OnTransitionStart() {
    PuzzleItemInteraction::OnTransitionStart();
    // Must precede the events, so that listeners see this visit's progress and not the last one's.
    m_progress.Enter(m_enterState, m_itemInteractivable.get() != nullptr);
    if (m_enterState == PuzzleState::After)
        onAfter.Invoke();
    else if (m_enterState == PuzzleState::Current)
        onCurrent.Invoke();
}

void PuzzleMap::HandleItemInteractived(const std::string& itemKey) {
    if (itemKey.empty()) return;
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("[Map] " + Key() + " item used: " + itemKey);
    PuzzleSoundExt::PlayOneShot(m_itemInteractivedSound);
    m_progress.ItemUsed();
    if (m_progress.isPickupSuccess()) ShowOS_FinalStep();
    SetItemInteractivable(false);
    // Also raised on entering After; here it switches the looks within the visit, before the map
    // is completed.
    onAfter.Invoke();
}

Engine::Task<bool> PuzzleMap::ReqeustToBack() {
    // After the first request, later ones are just granted: neither Complete nor the base runs
    // again.
    if (m_progress.isExit()) co_return true;
    if (m_progress.RequestBack() == MapRule::Progress::Back::Complete) {
        Engine::Debug::Log("[Map] " + Key() + " completed on back");
        Complete();
        // Completing leaves the puzzle; the plain back would leave it a second time.
        co_return false;
    }
    co_return co_await PuzzleItemInteraction::ReqeustToBack();
}

void PuzzleMap::Reflect(Engine::TypeBuilder<PuzzleMap>& t) {
    t.Base<PuzzleItemInteraction>();
    t.Field("onCurrent", &PuzzleMap::onCurrent);
    t.Field("onAfter", &PuzzleMap::onAfter);
}

}  // namespace Tarn::Puzzles
