#pragma once
// A bug report and its debug section, written as one compact JSON object in field order.
#include <cstdint>
#include <string>

#include "engine/async/Task.h"

namespace Tarn::BugReport {

struct DebugInfo {
    std::string LogStackTrace;
    std::string FlowInfo;
    std::string BackStack;
    std::string GamepadDebugStuff;
    std::string ItemStorage;

    // The console's log lines, the flow's position, the back stack, the gamepads and the held
    // items (empty where the game has none of these up).
    static DebugInfo CollectDebugInfo();
};

struct BugReportModel {
    std::string SenderName;
    std::string Description;
    int64_t TimeStamp = 0;  // whole seconds since 1970-01-01 UTC
    std::string ScreenShotUrl;
    DebugInfo DebugInfos;

    std::string ToJson() const;
    static Engine::Task<BugReportModel> CreateAsync(std::string senderName, std::string description,
                                                    bool includeScreenshot);
};

}  // namespace Tarn::BugReport
