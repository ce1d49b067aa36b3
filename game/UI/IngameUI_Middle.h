#pragma once
// The in-game middle part: it holds the pause menu.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI {

class IngameMenu;

class IngameUI_Middle : public Engine::MonoBehaviour {
public:
    // The pause menu under this part; null without one.
    IngameMenu* Menu() const;

    static void Reflect(Engine::TypeBuilder<IngameUI_Middle>& t);
};

}  // namespace Tarn::UI
