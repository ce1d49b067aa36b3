#pragma once
// The branch's settings of the demo flow, puzzle and exit trackers.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Analytics::Demo {

class TarnDemoAnalyticsSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "TarnDemoAnalyticsSetting"; }

    static void Reflect(Engine::TypeBuilder<TarnDemoAnalyticsSetting>& t);
};

inline const Engine::AutoRegister<TarnDemoAnalyticsSetting> kTarnDemoAnalyticsSettingType;

}  // namespace Tarn::Analytics::Demo
