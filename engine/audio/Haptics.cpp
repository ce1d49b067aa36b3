/*
 * Appends one line of text per play to a single shared log, which Played exposes by reference.
 */
#include "engine/audio/Haptics.h"

#include "engine/loop/WorldReset.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Registration.h"

namespace Engine {

namespace {
std::vector<std::string>& Log() {
    static std::vector<std::string> played;
    // Registered once, on the first use of the log. The vector is emptied, not replaced, so
    // references from Played stay valid.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { played.clear(); });
    return played;
}
}  // namespace

void HapticClip::Reflect(TypeBuilder<HapticClip>& t) {
    t.Base<ScriptableObject>();
    t.Field("times", &HapticClip::times);
    t.Field("strengths", &HapticClip::strengths);
}

void Haptics::PlayPreset(HapticPreset preset) {
    // None leaves no entry in the log.
    if (preset == HapticPreset::None) return;
    Log().push_back("Preset " + std::string(EnumToString(preset)));
}

void Haptics::PlayClip(const HapticClip& clip) {
    Log().push_back("Clip " + clip.name());
}

const std::vector<std::string>& Haptics::Played() {
    return Log();
}

void Haptics::ClearPlayed() {
    Log().clear();
}

}  // namespace Engine

template struct Engine::AutoRegister<Engine::HapticClip>;
