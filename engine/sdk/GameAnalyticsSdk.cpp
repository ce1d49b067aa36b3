/*
 * Records design events in a process-wide state and appends each one to a file when a persistent
 * data folder is set. Initialize opens the gate that NewDesignEvent checks first.
 */
#include "engine/sdk/GameAnalyticsSdk.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/WorldReset.h"

namespace Engine::Sdk::GameAnalyticsSdk {

namespace {
struct State {
    bool initialized = false;
    std::vector<DesignEvent> events;
};
State& S() {
    static State s;
    // Registered once, on the first use of S(). When run, the callback brings back the
    // uninitialized state and forgets the recorded events.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = State(); });
    return s;
}
}  // namespace

void Initialize() {
    S().initialized = true;
}

bool IsInitialized() {
    return S().initialized;
}

void NewDesignEvent(const std::string& eventId, float value) {
    if (!S().initialized) return;
    // Memory comes first, so the event is kept even when there is no folder or the file cannot be
    // opened.
    S().events.push_back({eventId, value});
    const std::filesystem::path& folder = FileSystem::PersistentDataPath();
    if (folder.empty()) return;
    nlohmann::ordered_json line = {{"category", "design"}, {"eventId", eventId}};
    // JSON has no form for a value that is not finite: such an event keeps its id only.
    if (std::isfinite(value)) line["value"] = value;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Opened in append mode and closed again for each event, so earlier lines stay.
    std::ofstream out(folder / kEventsFile, std::ios::app | std::ios::binary);
    if (!out) {
        Debug::LogWarning("[GameAnalytics] could not open the events file");
        return;
    }
    // Invalid UTF-8 in the id is replaced instead of making dump throw.
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

const std::vector<DesignEvent>& DesignEvents() {
    return S().events;
}

}  // namespace Engine::Sdk::GameAnalyticsSdk
