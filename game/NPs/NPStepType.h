#pragma once
// What a step of an interactive point names: a puzzle, a panorama, a talk, a transfer or a flag.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class NPStepType : int32_t {
    Puzzle = 0,
    Panorama = 1,
    Talk = 2,
    Transfer = 3,
    Flag = 5,
    Unknown = 99,
};

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::NPStepType> {
    using enum Tarn::NPStepType;
    static constexpr EnumEntry<Tarn::NPStepType> entries[] = {{"Puzzle", Puzzle}, {"Panorama", Panorama},
                                                              {"Talk", Talk},     {"Transfer", Transfer},
                                                              {"Flag", Flag},     {"Unknown", Unknown}};
};
}  // namespace Engine
