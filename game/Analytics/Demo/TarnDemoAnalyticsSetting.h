#pragma once
// The branch's settings of the demo trackers: which flow markers and puzzles are timed, and the
// action name each result is sent under.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Analytics::Demo {

enum class FlowEventType : int32_t { Start = 0, End = 1 };

// A marker: a flow node (its id in decimal, chapter·10000 + step·100 + group) as its action
// starts or ends.
struct FlowEventInfo {
    int32_t uid = 0;
    std::string flowId;
    FlowEventType type = FlowEventType::Start;

    static void Reflect(Engine::TypeBuilder<FlowEventInfo>& t);
};

struct AnalyticsEventBase {
    // The analytic action the result is sent under.
    std::string raiseEventName;

    static void Reflect(Engine::TypeBuilder<AnalyticsEventBase>& t);
};

// The game time from the start marker to the end marker.
struct FlowCountEvent : AnalyticsEventBase {
    FlowEventInfo startFlow;
    FlowEventInfo endFlow;

    static void Reflect(Engine::TypeBuilder<FlowCountEvent>& t);
};

// The game time from the puzzle's first start to its end.
struct PuzzleCountEvent : AnalyticsEventBase {
    std::string targetPuzzle;

    static void Reflect(Engine::TypeBuilder<PuzzleCountEvent>& t);
};

class TarnDemoAnalyticsSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "TarnDemoAnalyticsSetting"; }

    std::vector<FlowCountEvent> flowCountEvents;
    std::vector<PuzzleCountEvent> puzzleCountEvents;
    // Run-time indexes of the node ids that start or end a count, filled by Init.
    std::set<int32_t> startCountFlows;
    std::set<int32_t> endCountFlows;

    // Rebuilds the two indexes. A marker whose flowId is not a decimal integer is logged and its
    // event left out of them.
    void Init();

    // ---- editing aids (the game never calls them)
    // Numbers the markers: event i gets 2i for its start and 2i + 1 for its end.
    void AssignUid();
    // The Value of the current action of the node with that id in the branch's flow table; empty
    // when the node or its action is missing.
    std::string GetFlowValueById(int32_t id) const;
    // The id of the first node whose current action's Value is `detail`, or -1.
    int32_t GetFlowIdByDetailVal(std::string_view detail) const;
    void UpdateIdByFlowDetail() {}

    static void Reflect(Engine::TypeBuilder<TarnDemoAnalyticsSetting>& t);
};

inline const Engine::AutoRegister<TarnDemoAnalyticsSetting> kTarnDemoAnalyticsSettingType;

}  // namespace Tarn::Analytics::Demo

namespace Engine {
template <>
struct EnumInfo<Tarn::Analytics::Demo::FlowEventType> {
    using enum Tarn::Analytics::Demo::FlowEventType;
    static constexpr EnumEntry<Tarn::Analytics::Demo::FlowEventType> entries[] = {
        {"Start", Start},
        {"End", End},
    };
};
}  // namespace Engine
