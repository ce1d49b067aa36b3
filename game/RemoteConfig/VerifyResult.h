/*
 * Defines the verdicts of the version check, with the names that FetchConfigsCompleted writes to
 * the log.
 */
#pragma once
// The verdict of the version check.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::RemoteConfig {

// The values are explicit and have gaps: 2 and 5 to 98 name no verdict, so they do not serve as
// array indexes.
enum class VerifyResult : int32_t {
    NoNetwork = 0,
    EnterGame = 1,
    ForcedUpdate = 3,
    ReminderUpdate = 4,
    Unknown = 99,
};

}  // namespace Tarn::RemoteConfig

namespace Engine {
template <>
struct EnumInfo<Tarn::RemoteConfig::VerifyResult> {
    using enum Tarn::RemoteConfig::VerifyResult;
    static constexpr EnumEntry<Tarn::RemoteConfig::VerifyResult> entries[] = {
        {"NoNetwork", NoNetwork},           {"EnterGame", EnterGame}, {"ForcedUpdate", ForcedUpdate},
        {"ReminderUpdate", ReminderUpdate}, {"Unknown", Unknown},
    };
};
}  // namespace Engine
