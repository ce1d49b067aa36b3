/*
 * Runs the coffee pour as a coroutine between two callbacks, so the owner can close its interface
 * at the start and reopen it at the end. The used item is taken before the pour begins, and the
 * cups are swapped only after the wait.
 */
#include "game/Puzzles/Layout/PuzzleSetupMealFillCoffee.h"

#include "engine/animation/Animator.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/GameObject.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Layout/StakedLayoutSlot.h"
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"

namespace Tarn::Puzzles {

void PuzzleSetupMealFillCoffee::CurrentPuzzle() {
    Items::ItemInteractivable* target = SteelCupItemListener.get();
    if (!target) return;
    // Entering the state again would otherwise add a second handler and start two pours for one
    // item.
    target->OnItemInteractived.Clear();
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleSetupMealFillCoffee::HandleCoffeeUsed>(this));
}

void PuzzleSetupMealFillCoffee::HandleCoffeeUsed(const std::string&) {
    if (Items::ItemInteractivable* target = SteelCupItemListener.get()) target->TakeItem();
    Fill().Forget();
}

Engine::Task<void> PuzzleSetupMealFillCoffee::Fill() {
    if (OnCoffeeStartFill) OnCoffeeStartFill();
    if (Engine::Animator* performer = CoffeePerformer.get()) performer->gameObject()->SetActive(true);
    co_await Engine::Delay(kPourSeconds, false);
    // The references are resolved after the wait, since their objects may have gone during it.
    StakedLayoutSlot* slot = Slot.get();
    StakedLayoutSlotItem* empty = SteelCupItem.get();
    StakedLayoutSlotItem* full = SteelCupFullItem.get();
    if (slot && empty) slot->PickUp(empty->ItemKey);
    if (slot && full) slot->HandleItemInteractived(full->ItemKey, false, false);
    // Called after the swap, so a completion set off by the full cup is already known when the
    // owner decides whether to restore its back button.
    if (OnCoffeeStartFilled) OnCoffeeStartFilled();
}

void PuzzleSetupMealFillCoffee::Reflect(Engine::TypeBuilder<PuzzleSetupMealFillCoffee>& t) {
    t.Field("SteelCupItemListener", &PuzzleSetupMealFillCoffee::SteelCupItemListener);
    t.Field("SteelCupItem", &PuzzleSetupMealFillCoffee::SteelCupItem);
    t.Field("Slot", &PuzzleSetupMealFillCoffee::Slot);
    t.Field("SteelCupFullItem", &PuzzleSetupMealFillCoffee::SteelCupFullItem);
    t.Field("CoffeePerformer", &PuzzleSetupMealFillCoffee::CoffeePerformer);
}

}  // namespace Tarn::Puzzles
