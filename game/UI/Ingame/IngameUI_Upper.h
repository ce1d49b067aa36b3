#pragma once
// The upper part of the in-game UI root: chat lines, and the chapter-entry fade on its mask.
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Ingame/IngameUIBase.h"

namespace Tarn::UI {

class IngameUI_Upper : public IngameUIBase {
public:
    static void Reflect(Engine::TypeBuilder<IngameUI_Upper>& t);
};

}  // namespace Tarn::UI
