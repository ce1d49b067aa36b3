#pragma once
// The branch's audio settings: the clips of every sound, music and voice key.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Vix {

class VixAudioSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "VixAudioSetting"; }

    static void Reflect(Engine::TypeBuilder<VixAudioSetting>& t) { t.Base<Engine::ScriptableObject>(); }
};

inline const Engine::AutoRegister<VixAudioSetting> kVixAudioSettingType;

}  // namespace Vix
