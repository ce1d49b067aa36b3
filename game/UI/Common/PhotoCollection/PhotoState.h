#pragma once
// What a photo slot shows: only its background, a photo waiting for its texture, or the photo.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class PhotoState : int32_t { Unknown = 0, Basemap = 1, Loading = 2, Photo = 3 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::PhotoState> {
    using enum Tarn::UI::PhotoState;
    static constexpr EnumEntry<Tarn::UI::PhotoState> entries[] = {
        {"Unknown", Unknown}, {"Basemap", Basemap}, {"Loading", Loading}, {"Photo", Photo}};
};
}  // namespace Engine
