#include "game/UI/Ingame/IngameUI_Middle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Ingame/IngameMenu.h"

namespace Tarn::UI {

IngameMenu* IngameUI_Middle::Menu() const {
    return gameObject()->GetComponentInChildren<IngameMenu>(true);
}

void IngameUI_Middle::Reflect(Engine::TypeBuilder<IngameUI_Middle>& t) {
    t.Base<IngameUIBase>();
}

}  // namespace Tarn::UI
