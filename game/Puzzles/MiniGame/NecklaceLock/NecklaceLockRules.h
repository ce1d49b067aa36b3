#pragma once
// The necklace lock's rules without a scene: a click turns its disc and the next one (the first
// after the last) one step each; it opens when every disc shows its correct step; opened within
// 15 clicks it earns the achievement.
#include <cstddef>
#include <vector>

namespace Tarn::Puzzles::NecklaceLockRules {

constexpr int kStepsToAchievement = 15;

// Step degrees the lock can turn by: 1 to 360.
bool IsValidStepDegree(float stepDegree);
// Steps in a whole turn: 360 over the whole part of the step (8 at 45).
int StepCount(float stepDegree);
int NextStep(int current, float stepDegree);
// The disc a click on disc `index` also turns.
size_t NextIndex(size_t index, size_t count);

struct DiscState {
    int current = 0;
    int correct = 0;
};
bool AllCorrect(const std::vector<DiscState>& discs);
bool EarnsAchievement(int clicks);

}  // namespace Tarn::Puzzles::NecklaceLockRules
