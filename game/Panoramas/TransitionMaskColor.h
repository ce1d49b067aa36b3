#pragma once
// The colour of the full-screen mask a panorama is entered behind.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Panoramas {

enum class TransitionMaskColor : int32_t {
    Black = 0,
    White = 1,
};

}  // namespace Tarn::Panoramas

namespace Engine {
template <>
struct EnumInfo<Tarn::Panoramas::TransitionMaskColor> {
    using enum Tarn::Panoramas::TransitionMaskColor;
    static constexpr EnumEntry<Tarn::Panoramas::TransitionMaskColor> entries[] = {{"Black", Black},
                                                                                  {"White", White}};
};
}  // namespace Engine
