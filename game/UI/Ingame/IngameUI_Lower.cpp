#include "game/UI/Ingame/IngameUI_Lower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void IngameUI_Lower::Reflect(Engine::TypeBuilder<IngameUI_Lower>& t) {
    t.Base<IngameUIBase>();
    t.Field("m_cameraIcon", &IngameUI_Lower::m_cameraIcon);
    t.Field("m_icon", &IngameUI_Lower::m_icon);
}

namespace {
const Engine::RegisterComponent<IngameUI_Lower> kIngameUI_LowerComponent;
}  // namespace

}  // namespace Tarn::UI
