#pragma once
// Gamepad layer and hint-overlay settings.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Inputs {

class GamepadSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GamepadSetting"; }

    static void Reflect(Engine::TypeBuilder<GamepadSetting>& t) { t.Base<Engine::ScriptableObject>(); }
};

inline const Engine::AutoRegister<GamepadSetting> kGamepadSettingType;

}  // namespace Tarn::Inputs
