#pragma once
// The coffee pour of the meal set-up: the coffee item dropped on the steel cup plays the pouring
// animation and, 3.5 s later, swaps the empty cup in its slot for the full cup (which reports the
// layout change and can make the slot correct).
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Animator;
}
namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class StakedLayoutSlot;
class StakedLayoutSlotItem;

class PuzzleSetupMealFillCoffee : public Engine::MonoBehaviour {
public:
    static constexpr float kPourSeconds = 3.5f;

    Engine::Ref<Items::ItemInteractivable> SteelCupItemListener;
    Engine::Ref<StakedLayoutSlotItem> SteelCupItem;
    Engine::Ref<StakedLayoutSlot> Slot;
    Engine::Ref<StakedLayoutSlotItem> SteelCupFullItem;
    Engine::Ref<Engine::Animator> CoffeePerformer;
    // Set by the meal puzzle.
    std::function<void()> OnCoffeeStartFill;
    std::function<void()> OnCoffeeStartFilled;

    void CurrentPuzzle();

    static void Reflect(Engine::TypeBuilder<PuzzleSetupMealFillCoffee>& t);

private:
    void HandleCoffeeUsed(const std::string& itemKey);
    Engine::Task<void> Fill();
};

}  // namespace Tarn::Puzzles
