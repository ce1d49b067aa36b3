#pragma once
// The in-game UI root: its three parts, initialised Lower, Middle, Upper when it loads.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/UI/Layer/UIBase.h"

namespace Tarn::UI {

class IngameUI_Upper;
class IngameUI_Middle;
class IngameUI_Lower;

class IngameUI : public UIBase {
public:
    Engine::Ref<IngameUI_Upper> Upper;
    Engine::Ref<IngameUI_Middle> Middle;
    Engine::Ref<IngameUI_Lower> Lower;

    static void Reflect(Engine::TypeBuilder<IngameUI>& t);
};

}  // namespace Tarn::UI
