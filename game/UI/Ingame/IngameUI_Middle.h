#pragma once
// The middle part of the in-game UI root (the pause menu joins it with the menus work).
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::UI {

class IngameUI_Middle : public IngameUIBase {
public:
    static void Reflect(Engine::TypeBuilder<IngameUI_Middle>& t);

protected:
    const char* PartName() const override { return "IngameUI_Middle"; }
};

}  // namespace Tarn::UI
