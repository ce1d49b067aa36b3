#pragma once
// Which fade timings a panorama is entered with.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Panoramas {

enum class PanoramaMode : int32_t {
    Common = 0,
    Cut = 1,
    Unknown = 99,
};

}  // namespace Tarn::Panoramas

namespace Engine {
template <>
struct EnumInfo<Tarn::Panoramas::PanoramaMode> {
    using enum Tarn::Panoramas::PanoramaMode;
    static constexpr EnumEntry<Tarn::Panoramas::PanoramaMode> entries[] = {
        {"Common", Common}, {"Cut", Cut}, {"Unknown", Unknown}};
};
}  // namespace Engine
