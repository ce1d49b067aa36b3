#pragma once
// The middle part of the in-game UI root: it shows middle-layer texts and holds the pause menu.
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::UI {

class IngameMenu;

class IngameUI_Middle : public IngameUIBase {
public:
    // The pause menu under this part; null without one.
    IngameMenu* Menu() const;

    static void Reflect(Engine::TypeBuilder<IngameUI_Middle>& t);
};

}  // namespace Tarn::UI
