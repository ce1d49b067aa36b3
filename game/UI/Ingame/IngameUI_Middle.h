#pragma once
// The middle part of the in-game UI root: it shows middle-layer texts and holds the pause menu.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::UI {

class IngameMenu;

class IngameUI_Middle : public IngameUIBase {
public:
    Engine::Ref<IngameMenu> m_ingameMenu;
    // The pause menu of this part; the first one under it when unset; null without one.
    IngameMenu* Menu() const;
    // Also sets up the pause menu.
    void Init() override;

    static void Reflect(Engine::TypeBuilder<IngameUI_Middle>& t);
};

}  // namespace Tarn::UI
