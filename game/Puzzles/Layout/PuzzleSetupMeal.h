#pragma once
// Setting up the meal: a staked layout whose coffee pours hide the back button and the backpack
// bar while they play; it completes a second after the last slot is right.
#include <string>
#include <vector>

#include "game/Puzzles/Layout/PuzzleStakedLayout.h"

namespace Tarn::Puzzles {

class PuzzleSetupMealFillCoffee;

class PuzzleSetupMeal : public PuzzleStakedLayout {
public:
    static constexpr float kCompleteDelay = 1.0f;

    std::vector<Engine::Ref<PuzzleSetupMealFillCoffee>> m_coffeeFillers;
    std::string m_coffeeFillSFX;

    static void Reflect(Engine::TypeBuilder<PuzzleSetupMeal>& t);

protected:
    void CurrentPuzzle() override;
    void Complete() override;

private:
    void OnFillStart();
    void OnFillEnd();
    Engine::Task<void> CompleteLater();
    bool m_completing = false;
};

}  // namespace Tarn::Puzzles
