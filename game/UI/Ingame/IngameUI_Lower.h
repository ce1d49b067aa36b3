#pragma once
// The lower part of the in-game UI root: monologue lines, the HUD icons and the cinemas'
// dynamic texts.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/IconController.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::Cinemas {
class CinemaDynamicText;
struct DynamicTextInfo;
}  // namespace Tarn::Cinemas

namespace Tarn::Items {
class ItemStorageController;
}

namespace Tarn::UI {

class IngameUI_Lower : public IngameUIBase {
public:
    // The HUD icons: camera and photo collection.
    Engine::Ref<UI::IconController> m_icon;
    // The image that plays the cinemas' dynamic texts.
    Engine::Ref<Cinemas::CinemaDynamicText> m_dynamicText;
    // The backpack bar.
    Engine::Ref<Items::ItemStorageController> m_itemStorage;

    UI::IconController* IconController() const { return m_icon.get(); }
    // The camera icon's handler, or null without an icon controller.
    CameraIconHandler* CameraIcon() const { return m_icon ? &m_icon->m_cameraIcon : nullptr; }

    // The base set-up, then the icons'.
    void Init() override;

    // Hands a cinema's dynamic text to the dynamic-text image; a warning without one.
    void ShowDynamicText(const Cinemas::DynamicTextInfo& info);

    static void Reflect(Engine::TypeBuilder<IngameUI_Lower>& t);
};

}  // namespace Tarn::UI
