#pragma once
// The phase of a flow message. The numbers are stored in content and saves.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class ActionState : int32_t {
    Unknown = 0,
    Start = 1,
    Skip = 2,
    Pending = 3,
    End = 10,
    Preload = 20,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::ActionState> {
    using enum Tarn::Common::ActionState;
    static constexpr EnumEntry<Tarn::Common::ActionState> entries[] = {
        {"Unknown", Unknown}, {"Start", Start}, {"Skip", Skip},
        {"Pending", Pending}, {"End", End},     {"Preload", Preload},
    };
};
}  // namespace Engine
