/*
 * Adds the HUD icons and the cinemas' dynamic texts to the shared text and mask handling of the
 * base part. Init must run before the icons are used.
 */
#include "game/UI/Ingame/IngameUI_Lower.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Cinemas/DynamicTextInfo.h"
#include "game/Items/ItemStorageController.h"

namespace Tarn::UI {

void IngameUI_Lower::Reflect(Engine::TypeBuilder<IngameUI_Lower>& t) {
    t.Base<IngameUIBase>();
    t.Field("m_icon", &IngameUI_Lower::m_icon);
    t.Field("m_dynamicText", &IngameUI_Lower::m_dynamicText);
    t.Field("m_itemStorage", &IngameUI_Lower::m_itemStorage);
}

void IngameUI_Lower::Init() {
    IngameUIBase::Init();
    // The icon set-up comes after the base one and is skipped without a controller, so the part's
    // text displays work either way.
    if (UI::IconController* icons = m_icon.get()) icons->Init();
}

void IngameUI_Lower::ShowDynamicText(const Cinemas::DynamicTextInfo& info) {
    if (Cinemas::CinemaDynamicText* text = m_dynamicText.get())
        text->Show(info);
    else
        Engine::Debug::LogWarning("[IngameUI_Lower] no dynamic-text image to show the text on", this);
}

}  // namespace Tarn::UI
