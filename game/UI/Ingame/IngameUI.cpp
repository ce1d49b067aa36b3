/*
 * Registers the root's three parts for reflection, after the UIBase base, so that they can be
 * assigned by field name.
 */
#include "game/UI/Ingame/IngameUI.h"

#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"

namespace Tarn::UI {

void IngameUI::Reflect(Engine::TypeBuilder<IngameUI>& t) {
    t.Base<UIBase>();
    t.Field("Upper", &IngameUI::Upper);
    t.Field("Middle", &IngameUI::Middle);
    t.Field("Lower", &IngameUI::Lower);
}

}  // namespace Tarn::UI
