#pragma once
// Makes one user-interface element (a button, an image, a text) a d-pad target. Screens keep
// lists of these for their d-pad selection. The position is the pointer handle's (the element's
// own transform when unset) on the screen, through the canvas above the element, which is found
// once and found again only when the element's parent changes; the owner sets the size.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"

namespace Engine {
class Canvas;
}

namespace Tarn::UI {

class UIGamepadButton : public Inputs::ITarnSelectable {
public:
    UIGamepadButton() = default;
    explicit UIGamepadButton(Engine::MonoBehaviour* element) : button(element) {}
    // A copy starts with its own canvas lookup.
    UIGamepadButton(const UIGamepadButton& other)
        : button(other.button), pointerHandle(other.pointerHandle), m_size(other.m_size) {}
    UIGamepadButton& operator=(const UIGamepadButton& other) {
        if (this == &other) return *this;
        button = other.button;
        pointerHandle = other.pointerHandle;
        m_size = other.m_size;
        m_canvas.reset();
        return *this;
    }

    // The wrapped element; the d-pad selectors drop this target when it is destroyed.
    Engine::Ref<Engine::MonoBehaviour> button;
    // Where the virtual pointer goes; the element's transform on first use when unset.
    mutable Engine::Ref<Engine::Transform> pointerHandle;

    Engine::Vector2 GetScreenPosition() const override;
    Engine::Vector2 Size() const override { return m_size; }
    void SetSize(Engine::Vector2 size) { m_size = size; }
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    // Finds the canvas above the element when none is known yet; once found, the element's
    // parent changes look it up again. Without one nothing is kept and the next call tries again.
    void InitializeCanvasIfNeeded() const;
    Engine::Canvas* canvas() const;

private:
    // Shared with the element's parent-change watch, which may outlive this target.
    struct CanvasCache {
        Engine::Ref<Engine::Canvas> canvas;
    };
    mutable std::shared_ptr<CanvasCache> m_canvas;
    Engine::Vector2 m_size;
};

}  // namespace Tarn::UI
