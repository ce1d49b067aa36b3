#pragma once
// A local stand-in for the game-analytics SDK: it is initialised once, takes design events (an
// id and a value), keeps them in memory and appends each to "game-analytics-events.jsonl" in the
// persistent data folder, one JSON object a line. Nothing leaves the machine. Events sent before
// the initialisation are dropped, as the real SDK does.
#include <string>
#include <vector>

namespace Engine::Sdk {

struct DesignEvent {
    std::string eventId;
    float value = 0;
};

namespace GameAnalyticsSdk {
inline constexpr const char* kEventsFile = "game-analytics-events.jsonl";

void Initialize();
bool IsInitialized();
void NewDesignEvent(const std::string& eventId, float value);
// What this process sent, in order.
const std::vector<DesignEvent>& DesignEvents();
}  // namespace GameAnalyticsSdk

}  // namespace Engine::Sdk
