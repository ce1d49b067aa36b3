/*
 * Polls two arrow keys every frame and turns the referenced transform by 90 degrees per press.
 */
#include "game/Puzzles/StarBox/Prototype/RotateByKeyboard.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/reflection/Registration.h"

namespace Tarn::Puzzles::StarBox::Prototype {

namespace {
const Engine::RegisterComponent<RotateByKeyboard> kRotateByKeyboardComponent;
}

void RotateByKeyboard::Update() {
    // The checks are independent, so both keys in one frame cancel out.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftArrow)) Rotate(90);
    if (Engine::Input::GetKeyDown(Engine::KeyCode::RightArrow)) Rotate(-90);
}

void RotateByKeyboard::Rotate(float degree) {
    // The turn builds on the current rotation, so four presses one way complete a circle; an unset
    // target ignores them.
    if (Engine::Transform* target = rotateTarget.get())
        target->SetRotation(target->rotation() * Engine::Quaternion::AngleAxis(degree, {0, 0, 1}));
}

void RotateByKeyboard::Reflect(Engine::TypeBuilder<RotateByKeyboard>& t) {
    t.Field("rotateTarget", &RotateByKeyboard::rotateTarget);
}

}  // namespace Tarn::Puzzles::StarBox::Prototype
