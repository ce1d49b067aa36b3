#pragma once
// A key of the dark cabinet's keypad and the character it enters.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

class PasswordLockButton;

struct KeyboardButton {
    Engine::Ref<PasswordLockButton> button;
    char input = 0;

    static void Reflect(Engine::TypeBuilder<KeyboardButton>& t);
};

}  // namespace Tarn::Puzzles
