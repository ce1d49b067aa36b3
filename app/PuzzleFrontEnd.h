#pragma once
// `tarn --puzzle KEY`: after the game's start-up to the home screen, plays one puzzle of the pack
// on its own in the PuzzleTest scene, whose test flow loads and enters it without the game flow,
// with an input script beside it; prints
// what a scripted run prints (views, texts, keys, the puzzle's end) and the debug console's
// changes.
#include "app/Options.h"

namespace Tarn::App {

// 0 when the script (if any) ended and the run's seconds passed, or --frames ended it; 1 on a
// fault (no PuzzleTest scene, a failing script); 2 for a script that does not parse.
int RunPuzzle(const Options& options);

}  // namespace Tarn::App
