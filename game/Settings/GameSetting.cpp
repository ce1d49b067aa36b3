/*
 * Describes the root settings asset to reflection: the ScriptableObject base first, then each
 * table under its member name. The includes supply the full types of classes that the header only
 * forward-declares.
 */
#include "game/Settings/GameSetting.h"

#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/PhotographySetting.h"
#include "game/UI/Credit/CreditSetting.h"
#include "game/UI/Cursor/CursorSetting.h"

namespace Tarn::Settings {

void GameSetting::Reflect(Engine::TypeBuilder<GameSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Controller", &GameSetting::Controller);
    t.Field("Debugger", &GameSetting::Debugger);
    t.Field("Language", &GameSetting::Language);
    t.Field("Input", &GameSetting::Input);
    // Device is held by value, unlike the shared_ptr fields around it, so it is present even when
    // those are null.
    t.Field("Device", &GameSetting::Device);
    t.Field("Photography", &GameSetting::Photography);
    t.Field("Cursor", &GameSetting::Cursor);
    t.Field("Gamepad", &GameSetting::Gamepad);
    t.Field("Credit", &GameSetting::Credit);
}

}  // namespace Tarn::Settings
