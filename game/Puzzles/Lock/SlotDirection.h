#pragma once
// The axis along which a reel's images are laid out and move.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class SlotDirection : int32_t {
    Vertical = 0,
    Horizontal = 1,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::SlotDirection> {
    using enum Tarn::Puzzles::SlotDirection;
    static constexpr EnumEntry<Tarn::Puzzles::SlotDirection> entries[] = {{"Vertical", Vertical},
                                                                          {"Horizontal", Horizontal}};
};
}  // namespace Engine
