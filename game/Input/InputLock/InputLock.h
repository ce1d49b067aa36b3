#pragma once
// One purpose's input lock: the owner keeps the token and applies or removes it on the input
// manager. Tokens are told apart by uid only, taken from a process-wide counter (the first
// token made has uid 0).
#include <cstdint>

#include "game/Input/InputLock/LockType.h"

namespace Tarn::Inputs {

class InputLock {
public:
    InputLock();
    explicit InputLock(LockType lockType);

    uint32_t uid = 0;
    LockType lockType = LockType::None;

private:
    static uint32_t NextUid();
    static uint32_t s_counter;
};

}  // namespace Tarn::Inputs
