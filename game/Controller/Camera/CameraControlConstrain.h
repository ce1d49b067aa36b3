#pragma once
// Euler-angle limits of the panorama camera in degrees (x = pitch, y = yaw). Pitch is compared
// in (-180, 180], yaw in [0, 360), so a yaw range cannot cross 0 degrees.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Controllers {

class CameraControlConstrain : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "CameraControlConstrain"; }

    float eulerMaxX = 90;
    float eulerMinX = -90;
    float eulerMaxY = 360;
    float eulerMinY = 0;

    static void Reflect(Engine::TypeBuilder<CameraControlConstrain>& t);
};

}  // namespace Tarn::Controllers
