#include "game/Puzzles/Layout/PuzzleSetupMeal.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/reflection/Registration.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Layout/PuzzleSetupMealFillCoffee.h"
#include "game/Puzzles/Layout/PuzzleTelescope.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void PuzzleSetupMeal::CurrentPuzzle() {
    PuzzleStakedLayout::CurrentPuzzle();
    Engine::Ref<PuzzleSetupMeal> self(this);
    for (auto& ref : m_coffeeFillers) {
        PuzzleSetupMealFillCoffee* filler = ref.get();
        if (!filler) continue;
        filler->CurrentPuzzle();
        filler->OnCoffeeStartFill = [self] {
            if (PuzzleSetupMeal* meal = self.get()) meal->OnFillStart();
        };
        filler->OnCoffeeStartFilled = [self] {
            if (PuzzleSetupMeal* meal = self.get()) meal->OnFillEnd();
        };
    }
}

void PuzzleSetupMeal::OnFillStart() {
    SetBackButton(false);
    PuzzleSoundExt::PlayOneShot(m_coffeeFillSFX);
    Utilities::DomainEvents::Raise(Items::RequestHideItemUIEvent{});
}

void PuzzleSetupMeal::OnFillEnd() {
    // A pour that solved the meal must not give back the button for the second before the end:
    // a back press then would leave a puzzle that is about to complete.
    if (!m_completing) SetBackButton(true);
    Utilities::DomainEvents::Raise(Items::RequestShowItemUIEvent{});
}

void PuzzleSetupMeal::Complete() {
    m_completing = true;
    SetBackButton(false);
    CompleteLater().Forget();
}

Engine::Task<void> PuzzleSetupMeal::CompleteLater() {
    co_await Engine::Delay(kCompleteDelay, false);
    PuzzleStakedLayout::Complete();
}

void PuzzleSetupMeal::Reflect(Engine::TypeBuilder<PuzzleSetupMeal>& t) {
    t.Base<PuzzleStakedLayout>();
    t.Field("m_coffeeFillers", &PuzzleSetupMeal::m_coffeeFillers);
    t.Field("m_coffeeFillSFX", &PuzzleSetupMeal::m_coffeeFillSFX);
}

// The meal set-up and the telescope are named only by content; they register here.
namespace {
const Engine::RegisterComponent<PuzzleSetupMeal> kPuzzleSetupMealComponent;
const Engine::RegisterComponent<PuzzleSetupMealFillCoffee> kPuzzleSetupMealFillCoffeeComponent;
const Engine::RegisterComponent<PuzzleTelescope> kPuzzleTelescopeComponent;
}  // namespace

}  // namespace Tarn::Puzzles
