/*
 * Adds no behaviour to the base part; it gives the engine a distinct type.
 */
#include "game/UI/Ingame/IngameUI_Upper.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"

namespace Tarn::UI {

void IngameUI_Upper::Reflect(Engine::TypeBuilder<IngameUI_Upper>& t) {
    t.Base<IngameUIBase>();
}

}  // namespace Tarn::UI
