/*
 * Describes the tuning fields to the reflection system and registers the settings type during
 * static initialisation.
 */
#include "game/Input/TARNInputSettings.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Inputs {

void TARNInputSettings::Reflect(Engine::TypeBuilder<TARNInputSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    // The string is given separately from the member pointer, so renaming a C++ member leaves the
    // reflected name as it was unless the string is changed too.
    t.Field("MaximumTapTime", &TARNInputSettings::MaximumTapTime);
    t.Field("MaximumTapDistance", &TARNInputSettings::MaximumTapDistance);
    t.Field("DragRotateSpeed", &TARNInputSettings::DragRotateSpeed);
    t.Field("aspectFov", &TARNInputSettings::aspectFov);
    t.Field("MobileZoomSpeed", &TARNInputSettings::MobileZoomSpeed);
    t.Field("MouseZoomSpeed_Mac", &TARNInputSettings::MouseZoomSpeed_Mac);
    t.Field("MouseZoomSpeed_Win", &TARNInputSettings::MouseZoomSpeed_Win);
    t.Field("SlideZoomSpeed", &TARNInputSettings::SlideZoomSpeed);
    t.Field("rightStickSensitivity", &TARNInputSettings::rightStickSensitivity);
    t.Field("gamepadZoomSpeed", &TARNInputSettings::gamepadZoomSpeed);
}

namespace {
// Nothing refers to this object by name; constructing it is what matters.
const Engine::AutoRegister<TARNInputSettings> kTARNInputSettingsType;
}

}  // namespace Tarn::Inputs
