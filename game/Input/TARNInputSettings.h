#pragma once
// Input tuning: the touch gestures, the item bar, the photography camera and the right stick.
// The asset's values come from content; these are the defaults of a new asset.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Inputs {

class TARNInputSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "TARNInputSettings"; }

    float MaximumTapTime = 1;      // seconds
    float MaximumTapDistance = 3;  // pixels (squared for the tap test)
    float DragRotateSpeed = 1;
    float aspectFov = 60;  // degrees per screen height
    float MobileZoomSpeed = 10;
    float MouseZoomSpeed_Mac = -40;
    float MouseZoomSpeed_Win = -2;
    float SlideZoomSpeed = 3;
    float rightStickSensitivity = 1;
    float gamepadZoomSpeed = 1;

    static void Reflect(Engine::TypeBuilder<TARNInputSettings>& t);
};

}  // namespace Tarn::Inputs
