/*
 * Numbers the switchable features and gives the reflection system their names. The enum and the
 * entries table are two separate lists, so a new feature has to be added to both.
 */
#pragma once
// The optional features a build environment can switch on.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class EnvironmentActiveType : int32_t {
    // The value a new BuildEnvironmentInfo starts with, before a real feature is chosen.
    Unknown = 0,
    SupportRuntimeInspector = 1,
    DebugGameFlowUI = 2,
    GameAnalyticCollector = 3,
    DummyCollector = 4,
    BugReport = 5,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::EnvironmentActiveType> {
    using enum Tarn::Common::EnvironmentActiveType;
    // The using enum line above lets the table name the values without their type.
    static constexpr EnumEntry<Tarn::Common::EnvironmentActiveType> entries[] = {
        {"Unknown", Unknown},
        {"SupportRuntimeInspector", SupportRuntimeInspector},
        {"DebugGameFlowUI", DebugGameFlowUI},
        {"GameAnalyticCollector", GameAnalyticCollector},
        {"DummyCollector", DummyCollector},
        {"BugReport", BugReport},
    };
};
}  // namespace Engine
