/*
 * Defines the outcomes of comparing two versions, with a table that gives each one its name for
 * reflection.
 */
#pragma once
// How one version compares with another.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::RemoteConfig {

// Larger is 0, so a zero-initialized value means Larger, not Equal.
enum class CompareResult : int32_t {
    Larger = 0,
    Equal = 1,
    Smaller = 2,
};

}  // namespace Tarn::RemoteConfig

namespace Engine {
template <>
struct EnumInfo<Tarn::RemoteConfig::CompareResult> {
    using enum Tarn::RemoteConfig::CompareResult;
    static constexpr EnumEntry<Tarn::RemoteConfig::CompareResult> entries[] = {
        {"Larger", Larger},
        {"Equal", Equal},
        {"Smaller", Smaller},
    };
};
}  // namespace Engine
