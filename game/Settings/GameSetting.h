#pragma once
// The root of the game-wide tunables, at "Settings/Game/GameSetting.asset".
#include <memory>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Settings/DeviceSetting.h"

// The tables are only held here; a caller that reads one includes its header.
namespace Tarn::Controllers {
class ControllerSetting;
}
namespace Tarn::Inputs {
class GamepadSetting;
class TARNInputSettings;
}  // namespace Tarn::Inputs
namespace Tarn::Languages {
class LanguageSetting;
}
namespace Tarn::Settings {
class DebuggerSetting;
class PhotographySetting;
}  // namespace Tarn::Settings
namespace Tarn::UI {
class CreditSetting;
class CursorSetting;
}  // namespace Tarn::UI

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

    static void Reflect(Engine::TypeBuilder<GameSetting>& t);
};

inline const Engine::AutoRegister<GameSetting> kGameSettingType;

}  // namespace Tarn::Settings
