#include "game/UI/Ingame/IngameUI_Middle.h"

#include "engine/assets/ComponentRegistry.h"

namespace Tarn::UI {

void IngameUI_Middle::Reflect(Engine::TypeBuilder<IngameUI_Middle>& t) {
    t.Base<IngameUIBase>();
}

namespace {
const Engine::RegisterComponent<IngameUI_Middle> kIngameUI_MiddleComponent;
}  // namespace

}  // namespace Tarn::UI
