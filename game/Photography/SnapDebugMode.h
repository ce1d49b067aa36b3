/*
 * Names the snapshot debug views and lists them for reflection.
 */
#pragma once
// What the snapshot debug view shows.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::PhotographySystem {

// Both is the bitwise union of the two views: 1 | 2 = 3.
enum class SnapDebugMode : int32_t { None = 0, DebugAreas = 1, DebugGizmos = 2, Both = 3 };

}  // namespace Tarn::PhotographySystem

namespace Engine {
template <>
struct EnumInfo<Tarn::PhotographySystem::SnapDebugMode> {
    using enum Tarn::PhotographySystem::SnapDebugMode;
    // A new enumerator needs its own entry here to be listed.
    static constexpr EnumEntry<Tarn::PhotographySystem::SnapDebugMode> entries[] = {
        {"None", None}, {"DebugAreas", DebugAreas}, {"DebugGizmos", DebugGizmos}, {"Both", Both}};
};
}  // namespace Engine
