#pragma once
// Records for analytics payloads: where a player was in the flow and when they left.
#include <string>

namespace Tarn::Analytics {

struct FlowLog {
    static constexpr const char* eventName = "FlowLog";
    std::string playerId;
    std::string flowId;
    std::string gameTime;
};

struct ExitLog {
    static constexpr const char* eventName = "ExitLog";
    std::string playerId;
    std::string gameTime;
};

}  // namespace Tarn::Analytics
