#pragma once
// Who drives an interactive point's collider: its own steps, or the close-up that lists it.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class NPDisplayMode : int32_t {
    StepManagement = 0,
    CloseupSwitch = 1,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::NPDisplayMode> {
    using enum Tarn::NPDisplayMode;
    static constexpr EnumEntry<Tarn::NPDisplayMode> entries[] = {{"StepManagement", StepManagement},
                                                                 {"CloseupSwitch", CloseupSwitch}};
};
}  // namespace Engine
