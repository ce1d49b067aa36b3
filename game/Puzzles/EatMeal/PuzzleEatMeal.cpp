/*
 * Init listens to every dish, and the dishes then drive the puzzle: a tap raises the flag event,
 * and a cleared dish raises the count. When the count reaches the size of the list, PuzzleEnd
 * waits and completes.
 */
#include "game/Puzzles/EatMeal/PuzzleEatMeal.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Puzzles/EatMeal/EatMealImageSwitcher.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleEatMeal> kPuzzleEatMealComponent;

void RaiseFlag(Common::ActionState state, const std::string& flag) {
    Utilities::DomainEvents::Raise(
        std::make_shared<Common::ActionEvent>(Common::ActionType::Flag, state, flag));
}
}  // namespace

void PuzzleEatMeal::Init() {
    PuzzleBase::Init();
    if (imageSwitchers.empty()) {
        Engine::Debug::LogError("EatMealPuzzleHandler: ImageSwitchers list is empty.", this);
        return;
    }
    for (const auto& ref : imageSwitchers) {
        EatMealImageSwitcher* dish = ref.get();
        if (!dish) continue;
        dish->onFinishEvent().AddListener(Engine::Callback<>::Bind<&PuzzleEatMeal::OnSwitcherFinished>(this));
        dish->onClickEvent().AddListener(Engine::Callback<>::Bind<&PuzzleEatMeal::OnAnyClick>(this));
    }
    // Raised last, so an empty list returns above without touching the flag.
    RaiseFlag(Common::ActionState::Start, m_anyClickFlag);
}

void PuzzleEatMeal::OnAnyClick() {
    RaiseFlag(Common::ActionState::End, m_anyClickFlag);
}

void PuzzleEatMeal::OnSwitcherFinished() {
    ++completedSwitchersCount;
    // Each dish reports its finish once, so with three dishes the third report starts the end.
    // Testing for equality keeps it from starting a second time.
    if (completedSwitchersCount == static_cast<int>(imageSwitchers.size())) PuzzleEnd().Forget();
}

Engine::Task<void> PuzzleEatMeal::PuzzleEnd() {
    // Back is refused before the wait begins, so the player can't leave between the last bite and
    // Complete.
    enabledBackFunction = false;
    co_await Engine::Delay(1.0f, false);
    Complete();
}

void PuzzleEatMeal::Reflect(Engine::TypeBuilder<PuzzleEatMeal>& t) {
    t.Base<PuzzleBase>();
    t.Field("imageSwitchers", &PuzzleEatMeal::imageSwitchers);
    t.Field("m_anyClickFlag", &PuzzleEatMeal::m_anyClickFlag);
}

}  // namespace Tarn::Puzzles
