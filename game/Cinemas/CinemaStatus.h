#pragma once
// The load state of a cinema's clip.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Cinemas {

enum class CinemaStatus : int32_t { NotLoad = 0, Loading = 1, Loaded = 2 };

}  // namespace Tarn::Cinemas

template <>
struct Engine::EnumInfo<Tarn::Cinemas::CinemaStatus> {
    using enum Tarn::Cinemas::CinemaStatus;
    static constexpr EnumEntry<Tarn::Cinemas::CinemaStatus> entries[] = {
        {"NotLoad", NotLoad}, {"Loading", Loading}, {"Loaded", Loaded}};
};
