#include "game/Input/InputLock/InputLock.h"

namespace Tarn::Inputs {

uint32_t InputLock::s_counter = 0;

InputLock::InputLock() : uid(s_counter++) {}

InputLock::InputLock(LockType type) : uid(s_counter++), lockType(type) {}

}  // namespace Tarn::Inputs
