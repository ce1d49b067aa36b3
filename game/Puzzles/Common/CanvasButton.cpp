/*
 * Hands out the click event of the Button on the same object and keeps no event of its own.
 */
#include "game/Puzzles/Common/CanvasButton.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Button.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<CanvasButton> kCanvasButtonComponent;
}

Engine::PersistentEvent<>& CanvasButton::onClick() {
    auto* button = GetComponent<Engine::Button>();
    // The lookup runs on each call, so a missing Button shows up at first use, with the object's
    // name.
    if (!button)
        throw Engine::InvalidOperationException("CanvasButton " + gameObject()->name() + " has no Button");
    return button->onClick();
}

void CanvasButton::Reflect(Engine::TypeBuilder<CanvasButton>&) {}

}  // namespace Tarn::Puzzles
