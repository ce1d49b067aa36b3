/*
 * Places a wrapped UI element on the screen, filling in the pointer handle and the canvas on
 * demand from const calls. The canvas sits in a cache shared with a parent-change subscription on
 * the element, so position calls read it without searching again.
 */
#include "game/UI/Gamepad/UIGamepadButton.h"

#include "engine/rx/ObservableTriggers.h"
#include "engine/ui/Canvas.h"
#include "game/UI/Widgets/UIElementHelper.h"

namespace Tarn::UI {

Engine::Vector2 UIGamepadButton::GetScreenPosition() const {
    Engine::MonoBehaviour* element = button.get();
    if (!pointerHandle && element) pointerHandle = Engine::Ref<Engine::Transform>(element->transform());
    InitializeCanvasIfNeeded();
    return UIElementHelper::GetScreenPosition(pointerHandle.get(), canvas());
}

Engine::Canvas* UIGamepadButton::canvas() const {
    return m_canvas ? m_canvas->canvas.get() : nullptr;
}

void UIGamepadButton::InitializeCanvasIfNeeded() const {
    if (m_canvas && m_canvas->canvas) return;
    Engine::MonoBehaviour* element = button.get();
    if (!element) return;
    Engine::Canvas* found = element->GetComponentInParent<Engine::Canvas>();
    if (!found) return;
    // A new cache replaces the old one, so a watch left from an earlier search finds its weak
    // pointer expired and does nothing.
    m_canvas = std::make_shared<CanvasCache>();
    m_canvas->canvas = Engine::Ref<Engine::Canvas>(found);
    std::weak_ptr<CanvasCache> cache = m_canvas;
    Engine::Ref<Engine::MonoBehaviour> watched = button;
    Engine::Rx::OnTransformParentChangedAsObservable(element)
        .Subscribe([cache, watched](Engine::Rx::Unit) {
            auto c = cache.lock();
            Engine::MonoBehaviour* e = watched.get();
            // If the new parents hold no canvas, the cache becomes empty and the next
            // InitializeCanvasIfNeeded searches again.
            if (c && e) c->canvas = Engine::Ref<Engine::Canvas>(e->GetComponentInParent<Engine::Canvas>());
        })
        .AddTo(element);
}

}  // namespace Tarn::UI
