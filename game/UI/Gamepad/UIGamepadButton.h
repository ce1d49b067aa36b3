#pragma once
// Makes one user-interface element a d-pad target. Its position is the pointer handle's (the
// element's own transform when unset) on the screen; the owner sets its size. UI elements sit on
// screen-space canvases here, so a transform's x and y are screen pixels.
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/Gamepad/DPadHandle/ITarnSelectable.h"

namespace Engine {
class Canvas;
}

namespace Tarn::UI {

class UIGamepadButton : public Engine::MonoBehaviour, public Inputs::ITarnSelectable {
public:
    // The wrapped element; the d-pad selectors drop this target when it is destroyed.
    Engine::Ref<Engine::GameObject> button;
    Engine::Ref<Engine::Transform> pointerHandle;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Vector2 size;

    Engine::Vector2 GetScreenPosition() const override;
    Engine::Vector2 Size() const override { return size; }
    void SetSize(Engine::Vector2 s) { size = s; }
    Inputs::SelectableType SelectableType() const override { return Inputs::SelectableType::UI; }

    static void Reflect(Engine::TypeBuilder<UIGamepadButton>& t);
};

}  // namespace Tarn::UI
