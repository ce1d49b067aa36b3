/*
 * Lists a key's button and character for reflection, including PasswordLockButton because the
 * header only forward-declares it.
 */
#include "game/Puzzles/Lock/KeyboardButton.h"

#include "game/Puzzles/Lock/PasswordLockButton.h"

namespace Tarn::Puzzles {

void KeyboardButton::Reflect(Engine::TypeBuilder<KeyboardButton>& t) {
    t.Field("button", &KeyboardButton::button);
    t.Field("input", &KeyboardButton::input);
}

}  // namespace Tarn::Puzzles
