/*
 * Registers the debug switches, the flow id and the build setting for reflection, on top of what
 * the base class reflects. The strings are the names the fields are known by, so they must agree
 * with the data that uses them.
 */
#include "game/Settings/DebuggerSetting.h"

namespace Tarn::Settings {

void DebuggerSetting::Reflect(Engine::TypeBuilder<DebuggerSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("IsShowLogo", &DebuggerSetting::IsShowLogo);
    t.Field("IsShowMenu", &DebuggerSetting::IsShowMenu);
    t.Field("IsShowText", &DebuggerSetting::IsShowText);
    t.Field("Mode", &DebuggerSetting::Mode);
    t.Field("IsRecordPlayerData", &DebuggerSetting::IsRecordPlayerData);
    t.Field("IsShowGameFlowList", &DebuggerSetting::IsShowGameFlowList);
    t.Field("IsShowRaycastTarget", &DebuggerSetting::IsShowRaycastTarget);
    t.Field("IsShowBackTarget", &DebuggerSetting::IsShowBackTarget);
    t.Field("IsShowGamepadDebug", &DebuggerSetting::IsShowGamepadDebug);
    t.Field("DebugGameFlowId", &DebuggerSetting::DebugGameFlowId);
    t.Field("IsShowLogReport", &DebuggerSetting::IsShowLogReport);
    // RemoteConfig_TARN::Environment reads the build environment through this field and throws
    // when it is null.
    t.Field("BuildSetting", &DebuggerSetting::BuildSetting);
}

}  // namespace Tarn::Settings
