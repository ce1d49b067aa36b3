#pragma once
// The branch's audio settings: the clips of every sound, music and voice key.
// Minimal for now: the keys it holds; the work on its area adds the clips and channels.
#include <string_view>
#include <vector>

#include "audio/AudioData.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Vix {

class VixAudioSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VixAudioSetting"; }

    std::vector<AudioData> Datas;

    // The key's data, or null.
    const AudioData* Find(std::string_view key) const {
        for (const AudioData& data : Datas)
            if (data.Key == key) return &data;
        return nullptr;
    }
    // Whether the setting holds the key.
    bool Contains(std::string_view key) const {
        for (const AudioData& data : Datas)
            if (data.Key == key) return true;
        return false;
    }

    static void Reflect(Engine::TypeBuilder<VixAudioSetting>& t);
};

inline const Engine::AutoRegister<VixAudioSetting> kVixAudioSettingType;

}  // namespace Vix
