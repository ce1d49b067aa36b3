#pragma once
// What drives a step of an active group: a puzzle, a talk or a flag.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class ActiveType : int32_t {
    Puzzle = 0,
    Talk = 1,
    Flag = 2,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::ActiveType> {
    using enum Tarn::Common::ActiveType;
    static constexpr EnumEntry<Tarn::Common::ActiveType> entries[] = {
        {"Puzzle", Puzzle},
        {"Talk", Talk},
        {"Flag", Flag},
    };
};
}  // namespace Engine
