#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"

namespace Tarn::Analytics::Demo {

void TarnDemoAnalyticsSetting::Reflect(Engine::TypeBuilder<TarnDemoAnalyticsSetting>& t) {
    t.Base<Engine::ScriptableObject>();
}

}  // namespace Tarn::Analytics::Demo
