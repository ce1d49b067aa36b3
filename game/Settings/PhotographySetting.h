#pragma once
// Photography bounds and fail-text prefixes. Nothing reads it while the game runs: the photo
// judgement takes its bounds from the camera tunables (ControllerSetting).
#include <string>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Settings {

class PhotographySetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "PhotographySetting"; }

    float FocusDifferenceThreshold = 0.5f;
    float ExposureMinEV = -2;
    float ExposureMaxEV = 2;
    std::string PhotographyExposureFail = "Prototype/Text/photography/ExposureFail/random";
    std::string PhotographyDecoFail = "Prototype/Text/photography/FocusFail/random";

    static void Reflect(Engine::TypeBuilder<PhotographySetting>& t);
};

inline const Engine::AutoRegister<PhotographySetting> kPhotographySettingType;

}  // namespace Tarn::Settings
