#pragma once
// A mixer asset: named groups, each with a path ("Master/SFX/Study") and a gain in dB. Sources
// route to a group; the mixer multiplies their samples by its gain.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class AudioMixer;

class AudioMixerGroup : public Object {
public:
    std::string_view GetTypeName() const override { return "AudioMixerGroup"; }

    // "Master/SFX"; the name alone when the asset gives no path.
    const std::string& path() const { return m_path.empty() ? name() : m_path; }
    float gainDb() const { return m_gainDb; }
    void SetGainDb(float db);
    // The gain as a factor (1 at 0 dB); kept with the dB value so the mixer reads it as is.
    float linearGain() const { return m_linear; }

    static void Reflect(TypeBuilder<AudioMixerGroup>& t);
    void OnAfterDeserialize();

private:
    std::string m_name;
    std::string m_path;
    float m_gainDb = 0;
    float m_linear = 1;
};

class AudioMixer : public ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "AudioMixer"; }

    std::vector<std::shared_ptr<AudioMixerGroup>> groups;

    // The groups whose path holds `subPath`, in the asset's order (empty for an empty name).
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    // The group named exactly `name` (its last path part), or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name) const;

    static void Reflect(TypeBuilder<AudioMixer>& t);
};

inline const AutoRegister<AudioMixer> kAudioMixerType;

}  // namespace Engine
