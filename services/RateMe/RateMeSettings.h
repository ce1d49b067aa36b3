#pragma once
// The rating prompt's settings; only the minutes of the timed prompt are read.
#include <string>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Marquee::RateMeExperience::Internal {

class RateMeSettings : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "RateMeSettings"; }
    std::string IOSAppID;
    std::string GooglePlayBundleID;
    // 0 or less: no timed prompt.
    float ShowRateMeAfterMinutes = 0;
    static void Reflect(Engine::TypeBuilder<RateMeSettings>& t);
};

inline const Engine::AutoRegister<RateMeSettings> kRateMeSettingsType;

}  // namespace Marquee::RateMeExperience::Internal
