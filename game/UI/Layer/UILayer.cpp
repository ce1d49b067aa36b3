/*
 * Connects one layer's canvas to the view's camera and gives each root kind its slot object; the
 * layer and its slots are exposed through reflection.
 */
#include "game/UI/Layer/UILayer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "game/View/View.h"

namespace Tarn::UI {

namespace {
const Engine::RegisterComponent<UILayer> kUILayerComponent;
}

Engine::Canvas* UILayer::canvas() {
    // A null result leaves the cache empty, so the lookup is repeated on later calls until a
    // canvas is found.
    if (!m_canvas) m_canvas = gameObject()->GetComponent<Engine::Canvas>();
    return m_canvas.get();
}

void UILayer::Init(View* view) {
    Engine::Canvas* c = canvas();
    // Without a canvas or a view, the canvas camera stays as it was.
    if (!c || !view) return;
    c->SetWorldCamera(view->camera());
}

Engine::GameObject* UILayer::Slot(UIType type) const {
    switch (type) {
        case UIType::Common:
            return Common.get();
        case UIType::Outgame:
            return Outgame.get();
        case UIType::Ingame:
            return Ingame.get();
        default:
            return nullptr;
    }
}

void UILayer::Reflect(Engine::TypeBuilder<UILayer>& t) {
    t.Field("Layer", &UILayer::Layer);
    t.Field("Outgame", &UILayer::Outgame);
    t.Field("Ingame", &UILayer::Ingame);
    t.Field("Common", &UILayer::Common);
}

}  // namespace Tarn::UI
