/*
 * Finds the pause menu and sets it up together with the part's text displays.
 */
#include "game/UI/Ingame/IngameUI_Middle.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/UI/Ingame/IngameMenu.h"

namespace Tarn::UI {

IngameMenu* IngameUI_Middle::Menu() const {
    if (IngameMenu* menu = m_ingameMenu.get()) return menu;
    // The search result is not stored, so an unset field means a new search on each call; true
    // includes inactive children.
    return gameObject()->GetComponentInChildren<IngameMenu>(true);
}

void IngameUI_Middle::Init() {
    IngameUIBase::Init();
    if (IngameMenu* menu = Menu()) menu->Init();
}

void IngameUI_Middle::Reflect(Engine::TypeBuilder<IngameUI_Middle>& t) {
    t.Base<IngameUIBase>();
    t.Field("m_ingameMenu", &IngameUI_Middle::m_ingameMenu);
}

}  // namespace Tarn::UI
