#pragma once
// The music channel's routing. Silent for now: every call is reported to the audio hook.
#include <string>

#include "framework/Utilities/Singleton.h"

namespace Vix {

class BGMManager : public Basalt::Singleton<BGMManager> {
public:
    void SetAudioMixerGroup(const std::string& group);
    // Back to the audio setting's default music group.
    void ResetAudioMixerGroup();

    const std::string& MixerGroup() const { return m_group; }

    static constexpr const char* MusicDefault = "MusicDefault";

private:
    friend class Basalt::Singleton<BGMManager>;
    BGMManager() = default;
    std::string m_group = MusicDefault;
};

}  // namespace Vix
