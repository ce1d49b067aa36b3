#include "game/Input/InputLock/InputLock.h"

#include "engine/loop/WorldReset.h"

namespace Tarn::Inputs {

uint32_t InputLock::s_counter = 0;

uint32_t InputLock::NextUid() {
    // Lock ids start from 0 again in a reset world, as in a fresh process.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s_counter = 0; });
    return s_counter++;
}

InputLock::InputLock() : uid(NextUid()) {}

InputLock::InputLock(LockType type) : uid(NextUid()), lockType(type) {}

}  // namespace Tarn::Inputs
