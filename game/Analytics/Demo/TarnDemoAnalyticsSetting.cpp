/*
 * Indexes the configured flow markers by integer node id and offers look-ups between node ids and
 * action values. Init has to run before the flow tracker consults the two sets, and again after
 * flowCountEvents changes, or the sets keep describing the old markers. The look-ups fetch the
 * current branch's flow table on each call, so they follow a change of branch and hold no pointer
 * to it between calls.
 */
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"

#include <charconv>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Branchs/BranchInfo.h"
#include "game/GameFlow/GameFlowAction.h"
#include "game/GameFlow/GameFlowInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Analytics::Demo {

namespace {
// Takes the whole text or nothing: "10102" gives 10102, while an empty text, "10102a", " 5" or a
// number beyond 32 bits gives nullopt. Leading zeros are accepted, so "010102" also gives 10102.
std::optional<int32_t> ParseFlowId(std::string_view text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const GameFlow::GameFlowSetting* FlowTable() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->GameFlow.get() : nullptr;
}
}  // namespace

void TarnDemoAnalyticsSetting::Init() {
    // Cleared first so that a repeated Init does not keep the ids of markers that have since been
    // removed or changed.
    startCountFlows.clear();
    endCountFlows.clear();
    for (const FlowCountEvent& e : flowCountEvents) {
        std::optional<int32_t> start = ParseFlowId(e.startFlow.flowId);
        std::optional<int32_t> end = ParseFlowId(e.endFlow.flowId);
        // Both ids are checked before either is inserted, so an event cannot put only its start
        // into the index.
        if (!start || !end) {
            // A misconfigured marker must not stop the start-up it runs in: only its count goes.
            Engine::Debug::LogError("[TarnDemoAnalytics] flowId '" +
                                    (start ? e.endFlow.flowId : e.startFlow.flowId) + "' of '" +
                                    e.raiseEventName + "' is not a decimal integer; the count is skipped");
            continue;
        }
        startCountFlows.insert(*start);
        endCountFlows.insert(*end);
    }
}

// The flow tracker stores its times under these uids, so every marker needs its own: events 0 and
// 1 get 0, 1 and 2, 3. Renumbering after events were inserted or reordered makes times already
// stored count for different markers.
void TarnDemoAnalyticsSetting::AssignUid() {
    for (size_t i = 0; i < flowCountEvents.size(); ++i) {
        flowCountEvents[i].startFlow.uid = static_cast<int32_t>(2 * i);
        flowCountEvents[i].endFlow.uid = static_cast<int32_t>(2 * i + 1);
    }
}

std::string TarnDemoAnalyticsSetting::GetFlowValueById(int32_t id) const {
    const GameFlow::GameFlowSetting* table = FlowTable();
    if (!table) return {};
    for (const auto& info : table->Infos) {
        if (!info || !info->GameFlowId || info->GameFlowId->Id != id) continue;
        auto action = info->CurrentAction();
        // The first node with the id decides; if it has no current action, the search ends here
        // with an empty text.
        return action ? action->Value : std::string();
    }
    return {};
}

int32_t TarnDemoAnalyticsSetting::GetFlowIdByDetailVal(std::string_view detail) const {
    const GameFlow::GameFlowSetting* table = FlowTable();
    if (!table) return -1;
    for (const auto& info : table->Infos) {
        if (!info || !info->GameFlowId) continue;
        auto action = info->CurrentAction();
        // A node without a current action is passed over, so an empty detail matches only an
        // action whose Value is itself empty.
        if (action && action->Value == detail) return info->GameFlowId->Id;
    }
    return -1;
}

void FlowEventInfo::Reflect(Engine::TypeBuilder<FlowEventInfo>& t) {
    t.Field("uid", &FlowEventInfo::uid);
    t.Field("flowId", &FlowEventInfo::flowId);
    t.Field("type", &FlowEventInfo::type);
}

void AnalyticsEventBase::Reflect(Engine::TypeBuilder<AnalyticsEventBase>& t) {
    t.Field("raiseEventName", &AnalyticsEventBase::raiseEventName);
}

void FlowCountEvent::Reflect(Engine::TypeBuilder<FlowCountEvent>& t) {
    // The inherited name is registered here directly, because this function does not declare
    // AnalyticsEventBase as a base.
    t.Field("raiseEventName", &FlowCountEvent::raiseEventName);
    t.Field("startFlow", &FlowCountEvent::startFlow);
    t.Field("endFlow", &FlowCountEvent::endFlow);
}

void PuzzleCountEvent::Reflect(Engine::TypeBuilder<PuzzleCountEvent>& t) {
    t.Field("raiseEventName", &PuzzleCountEvent::raiseEventName);
    t.Field("targetPuzzle", &PuzzleCountEvent::targetPuzzle);
}

void TarnDemoAnalyticsSetting::Reflect(Engine::TypeBuilder<TarnDemoAnalyticsSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("flowCountEvents", &TarnDemoAnalyticsSetting::flowCountEvents);
    t.Field("puzzleCountEvents", &TarnDemoAnalyticsSetting::puzzleCountEvents);
}

}  // namespace Tarn::Analytics::Demo
