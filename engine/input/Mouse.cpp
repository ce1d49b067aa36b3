#include "engine/input/Mouse.h"

#include "engine/input/Input.h"

namespace Engine {

namespace {
ButtonControl Button(int b) {
    return {Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b)};
}
}  // namespace

Vector2 Mouse::position() const {
    Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}
ButtonControl Mouse::leftButton() const {
    return Button(0);
}
ButtonControl Mouse::rightButton() const {
    return Button(1);
}

Mouse* Mouse::current() {
    static Mouse hardware;
    return Input::mousePresent() ? &hardware : nullptr;
}

}  // namespace Engine
