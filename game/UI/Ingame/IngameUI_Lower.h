#pragma once
// The lower part of the in-game UI root: monologue lines and the HUD icons.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/CameraIconHandler.h"
#include "game/UI/Ingame/Icon.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::UI {

class IngameUI_Lower : public IngameUIBase {
public:
    Engine::Ref<CameraIconHandler> m_cameraIcon;
    // The photo-collection icon.
    Engine::Ref<UI::Icon> m_icon;

    CameraIconHandler* CameraIcon() const { return m_cameraIcon.get(); }
    UI::Icon* Icon() const { return m_icon.get(); }

    static void Reflect(Engine::TypeBuilder<IngameUI_Lower>& t);

protected:
    const char* PartName() const override { return "IngameUI_Lower"; }
};

}  // namespace Tarn::UI
