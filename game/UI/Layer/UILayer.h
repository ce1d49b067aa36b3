#pragma once
// One layer canvas of the main scene. It has a slot object per root kind, so the bound pieces of
// the common, out-game and in-game roots share the layer and are drawn in the canvas's order.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "game/UI/LayerType.h"
#include "game/UI/UIType.h"

namespace Tarn {
class View;
}

namespace Tarn::UI {

class UILayer : public Engine::MonoBehaviour {
public:
    LayerType Layer = LayerType::Overall;
    Engine::Ref<Engine::GameObject> Outgame;
    Engine::Ref<Engine::GameObject> Ingame;
    Engine::Ref<Engine::GameObject> Common;

    // The canvas of this object, looked up once.
    Engine::Canvas* canvas();
    // The UI view's camera becomes the canvas's camera.
    void Init(View* view);
    // The slot receiving the bound pieces of a root kind; null for Unknown or an unset slot.
    Engine::GameObject* Slot(UIType type) const;

    static void Reflect(Engine::TypeBuilder<UILayer>& t);

private:
    Engine::Ref<Engine::Canvas> m_canvas;
};

}  // namespace Tarn::UI
