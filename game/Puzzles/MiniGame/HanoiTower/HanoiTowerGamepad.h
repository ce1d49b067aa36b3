#pragma once
// The gamepad's delivery to the puzzle, muted while a dish is held.
namespace Tarn::Puzzles::HanoiTowerGamepad {

void SetMuted(bool muted);

}  // namespace Tarn::Puzzles::HanoiTowerGamepad
