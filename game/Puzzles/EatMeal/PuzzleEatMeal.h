#pragma once
// The meal: it completes 1 s after the last of its dishes has been cleared (back is refused
// meanwhile). Every tap on a dish sets the any-click flag, which Init clears, so the flow can
// tell whether the player has started eating.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

class EatMealImageSwitcher;

class PuzzleEatMeal : public PuzzleBase {
public:
    std::vector<Engine::Ref<EatMealImageSwitcher>> imageSwitchers;
    std::string m_anyClickFlag;

    void Init() override;

    static void Reflect(Engine::TypeBuilder<PuzzleEatMeal>& t);

private:
    void OnAnyClick();
    void OnSwitcherFinished();
    Engine::Task<void> PuzzleEnd();

    int completedSwitchersCount = 0;
    bool m_sentCompleted = false;
};

}  // namespace Tarn::Puzzles
