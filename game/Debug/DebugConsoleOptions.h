#pragma once
// The game's entries in the debug console: time scale, the flow overlay, the puzzle skip, the
// achievement reset, flow jumps and the phone's motion tuning. One instance for the process; the
// game puts the options in the console at start-up (Install).
#include <string>

#include "game/Debug/SelectGameFlow.h"

namespace Tarn::DebugTools {

class DebugConsoleOptions {
public:
    static DebugConsoleOptions& I();
    // Adds (or replaces) the options in the console, by category.
    static void Install();

    // ---- "Debug"
    float CurrentTimeScale() const;
    void SetCurrentTimeScale(float value);
    bool ShowGameFlow() const;
    void SetShowGameFlow(bool value);
    void TrySkip();
    void ResetAchievements();
    // ---- "Gameflow": each new choice or text stores a record there and restarts the flow.
    SelectGameFlow TargetingGameFlow() const { return _targetFlow; }
    void SetTargetingGameFlow(SelectGameFlow value);
    const std::string& TargetGameFlowIdManual() const { return _flowId; }
    void SetTargetGameFlowIdManual(const std::string& value);
    // ---- "Mobile"; reading without a panorama camera or a motion handler gives 0.
    float GyroscopeRatio() const;
    void SetGyroscopeRatio(float value);
    float RotationRate() const;
    void SetRotationRate(float value);
    bool ShowInputLock() const;
    void SetShowInputLock(bool value);

    SelectGameFlow _targetFlow = SelectGameFlow::Ch1;
    std::string _flowId;

private:
    void LoadFlow();
};

}  // namespace Tarn::DebugTools
