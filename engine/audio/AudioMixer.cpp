/*
 * Holds the gain of mixer groups, in dB and as a ready factor, and looks groups up by path or
 * name.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/reflection/Registration.h"

namespace Engine {

void AudioMixerGroup::SetGainDb(float db) {
    // Anything not finite becomes 0 dB, a factor of 1. The floor of -80 dB is full silence; -20 dB
    // gives 0.1 and 20 dB gives 10.
    m_gainDb = std::isfinite(db) ? std::clamp(db, -80.0f, 20.0f) : 0;
    m_linear = m_gainDb <= -80 ? 0 : std::pow(10.0f, m_gainDb / 20);
}

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& t) {
    t.Field("name", &AudioMixerGroup::m_name);
    t.Field("path", &AudioMixerGroup::m_path);
    t.Field("gain", &AudioMixerGroup::m_gainDb);
}

void AudioMixerGroup::OnAfterDeserialize() {
    // Reflection fills the fields directly, so the object's name and m_linear must be brought in
    // line here.
    SetName(m_name);
    SetGainDb(m_gainDb);
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    if (subPath.empty()) return out;
    for (const auto& group : groups)
        if (group && group->path().find(subPath) != std::string::npos) out.push_back(group);
    return out;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : groups)
        if (group && group->name() == name) return group;
    return nullptr;
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& t) {
    t.Base<ScriptableObject>();
    t.Field("groups", &AudioMixer::groups);
}

}  // namespace Engine

template struct Engine::AutoRegister<Engine::AudioMixer>;
