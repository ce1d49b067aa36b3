#pragma once
// Camera tunables of the panorama camera control, the photography camera and the photo judgement.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Controllers {

class ControllerSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "ControllerSetting"; }

    static void Reflect(Engine::TypeBuilder<ControllerSetting>& t) { t.Base<Engine::ScriptableObject>(); }
};

inline const Engine::AutoRegister<ControllerSetting> kControllerSettingType;

}  // namespace Tarn::Controllers
