#pragma once
// What an audio instruction of a flow action does; the numbers are stored in the flow graph.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Utilities {

enum class AudioAction : int32_t {
    // A record that names no action (a zero in the stored graph).
    Unknown = 0,
    PlayBGM = 10,
    SetVolumeBGM = 11,
    CrossBGM = 15,
    VertMixBGM = 16,
    VertMixBGM_New = 17,
    StopBGM = 20,
    PlayStinger = 30,
    PlaySFX = 31,
    JoinAmbience = 40,
    LeaveAmbience = 41,
    ClearAmbience = 42,
    ChangeAmbience = 43,
    EnviromentMixer = 50,
    PlayLoopSFX = 51,
    StopLoopSFX = 52,
};

}  // namespace Tarn::Utilities

namespace Engine {
template <>
struct EnumInfo<Tarn::Utilities::AudioAction> {
    using enum Tarn::Utilities::AudioAction;
    static constexpr EnumEntry<Tarn::Utilities::AudioAction> entries[] = {
        {"Unknown", Unknown},
        {"PlayBGM", PlayBGM},
        {"SetVolumeBGM", SetVolumeBGM},
        {"CrossBGM", CrossBGM},
        {"VertMixBGM", VertMixBGM},
        {"VertMixBGM_New", VertMixBGM_New},
        {"StopBGM", StopBGM},
        {"PlayStinger", PlayStinger},
        {"PlaySFX", PlaySFX},
        {"JoinAmbience", JoinAmbience},
        {"LeaveAmbience", LeaveAmbience},
        {"ClearAmbience", ClearAmbience},
        {"ChangeAmbience", ChangeAmbience},
        {"EnviromentMixer", EnviromentMixer},
        {"PlayLoopSFX", PlayLoopSFX},
        {"StopLoopSFX", StopLoopSFX},
    };
};
}  // namespace Engine
