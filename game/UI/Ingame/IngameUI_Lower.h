#pragma once
// The lower part of the in-game UI root: monologue lines, the HUD icons and the cinemas'
// dynamic texts.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/Icon.h"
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
    Engine::Ref<CameraIconHandler> m_cameraIcon;
    // The photo-collection icon.
    Engine::Ref<UI::Icon> m_icon;
    // The image that plays the cinemas' dynamic texts.
    Engine::Ref<Cinemas::CinemaDynamicText> m_dynamicText;
    // The backpack bar.
    Engine::Ref<Items::ItemStorageController> m_itemStorage;

    CameraIconHandler* CameraIcon() const { return m_cameraIcon.get(); }
    UI::Icon* Icon() const { return m_icon.get(); }

    // Hands a cinema's dynamic text to the dynamic-text image; a warning without one.
    void ShowDynamicText(const Cinemas::DynamicTextInfo& info);

    static void Reflect(Engine::TypeBuilder<IngameUI_Lower>& t);
};

}  // namespace Tarn::UI
