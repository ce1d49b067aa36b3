#pragma once
// A stand-in of the haptics package: it plays the nine preset patterns by name and designed haptic
// clips, and records each play (tests and the text front end read it). Whether a platform has
// haptics at all is the caller's question.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

enum class HapticPreset : int32_t {
    None = -1,
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
};

template <>
struct EnumInfo<HapticPreset> {
    using enum HapticPreset;
    static constexpr EnumEntry<HapticPreset> entries[] = {{"None", None},
                                                          {"Selection", Selection},
                                                          {"Success", Success},
                                                          {"Warning", Warning},
                                                          {"Failure", Failure},
                                                          {"LightImpact", LightImpact},
                                                          {"MediumImpact", MediumImpact},
                                                          {"HeavyImpact", HeavyImpact},
                                                          {"RigidImpact", RigidImpact},
                                                          {"SoftImpact", SoftImpact}};
};

// A designed haptic pattern: its pulses as (seconds from the start, strength 0..1).
class HapticClip : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "HapticClip"; }
    std::vector<float> times;
    std::vector<float> strengths;
    static void Reflect(TypeBuilder<HapticClip>& t);
};

inline const AutoRegister<HapticClip> kHapticClipType;

class Haptics {
public:
    static void PlayPreset(HapticPreset preset);
    static void PlayClip(const HapticClip& clip);
    // "Preset LightImpact", "Clip Knock" ..., oldest first; cleared by a world reset.
    static const std::vector<std::string>& Played();
    static void ClearPlayed();
};

}  // namespace Engine
