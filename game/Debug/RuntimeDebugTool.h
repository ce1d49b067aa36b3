#pragma once
// Developer aids at run time: skipping the puzzle on screen (the debug console's TrySkip) and
// speeding game time up or down for debug bindings.
#include "engine/async/Task.h"

namespace Tarn::DebugTools {

class RuntimeDebugTool {
public:
    static constexpr float kSpeedStep = 0.5f;
    static constexpr float kMaxTimeScale = 100.0f;

    // Skips only while a puzzle view is shown.
    static void TrySkip();
    // Solves the running puzzle through its class's skip operations, else its Complete. The task
    // ends when the operations it awaits have; it belongs to the puzzle.
    static Engine::Task<void> SkipPuzzle();
    // A step that would leave 0..100 changes nothing.
    static void SpeedUp();
    static void SpeedDown();
};

}  // namespace Tarn::DebugTools
