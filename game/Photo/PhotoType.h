#pragma once
// The kind of a photo; stored as its number.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::PhotographySystem {

enum class PhotoType : int32_t {
    Unknown = 0,
    EasterEgg = 10,
    Landscape = 20,
};

}  // namespace Tarn::PhotographySystem

namespace Engine {
template <>
struct EnumInfo<Tarn::PhotographySystem::PhotoType> {
    using enum Tarn::PhotographySystem::PhotoType;
    static constexpr EnumEntry<Tarn::PhotographySystem::PhotoType> entries[] = {
        {"Unknown", Unknown}, {"EasterEgg", EasterEgg}, {"Landscape", Landscape}};
};
}  // namespace Engine
