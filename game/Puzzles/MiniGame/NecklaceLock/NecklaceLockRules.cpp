/*
 * Pure arithmetic for steps, neighbours and the opening test, with no state kept between calls.
 */
#include "game/Puzzles/MiniGame/NecklaceLock/NecklaceLockRules.h"

#include <algorithm>

namespace Tarn::Puzzles::NecklaceLockRules {

bool IsValidStepDegree(float stepDegree) {
    return stepDegree >= 1 && stepDegree <= 360;
}

// An invalid step gives 1, so NextStep never divides by zero. The fraction is dropped: 22.5 counts
// as 22 and gives 16 steps.
int StepCount(float stepDegree) {
    return IsValidStepDegree(stepDegree) ? 360 / static_cast<int>(stepDegree) : 1;
}

int NextStep(int current, float stepDegree) {
    return (current + 1) % StepCount(stepDegree);
}

size_t NextIndex(size_t index, size_t count) {
    return count == 0 ? 0 : (index + 1) % count;
}

// True for an empty list.
bool AllCorrect(const std::vector<DiscState>& discs) {
    return std::all_of(discs.begin(), discs.end(), [](const DiscState& d) { return d.current == d.correct; });
}

bool EarnsAchievement(int clicks) {
    return clicks <= kStepsToAchievement;
}

}  // namespace Tarn::Puzzles::NecklaceLockRules
