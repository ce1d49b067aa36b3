#pragma once
// The 3D sound settings of a panorama's tracks.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflection.h"

namespace Vix {

enum class AudioRolloffMode : int32_t { Logarithmic = 0, Linear = 1, Custom = 2 };

struct Audio3DSettings {
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1;

    static void Reflect(Engine::TypeBuilder<Audio3DSettings>& t);
};

}  // namespace Vix

namespace Engine {
template <>
struct EnumInfo<Vix::AudioRolloffMode> {
    using enum Vix::AudioRolloffMode;
    static constexpr EnumEntry<Vix::AudioRolloffMode> entries[] = {
        {"Logarithmic", Logarithmic}, {"Linear", Linear}, {"Custom", Custom}};
};
}  // namespace Engine
