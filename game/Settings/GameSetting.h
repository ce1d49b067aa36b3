#pragma once
// The root of the game-wide tunables, at "Settings/Game/GameSetting.asset".
#include <memory>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/DeviceSetting.h"
#include "game/Settings/PhotographySetting.h"
#include "game/UI/Credit/CreditSetting.h"
#include "game/UI/Cursor/CursorSetting.h"

namespace Tarn::Settings {

class GameSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "GameSetting"; }

    std::shared_ptr<Controllers::ControllerSetting> Controller;
    std::shared_ptr<DebuggerSetting> Debugger;
    std::shared_ptr<Languages::LanguageSetting> Language;
    std::shared_ptr<Inputs::TARNInputSettings> Input;
    DeviceSetting Device;
    std::shared_ptr<PhotographySetting> Photography;
    std::shared_ptr<UI::CursorSetting> Cursor;
    std::shared_ptr<Inputs::GamepadSetting> Gamepad;
    std::shared_ptr<UI::CreditSetting> Credit;

    static void Reflect(Engine::TypeBuilder<GameSetting>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("Controller", &GameSetting::Controller);
        t.Field("Debugger", &GameSetting::Debugger);
        t.Field("Language", &GameSetting::Language);
        t.Field("Input", &GameSetting::Input);
        t.Field("Device", &GameSetting::Device);
        t.Field("Photography", &GameSetting::Photography);
        t.Field("Cursor", &GameSetting::Cursor);
        t.Field("Gamepad", &GameSetting::Gamepad);
        t.Field("Credit", &GameSetting::Credit);
    }
};

inline const Engine::AutoRegister<GameSetting> kGameSettingType;

}  // namespace Tarn::Settings
