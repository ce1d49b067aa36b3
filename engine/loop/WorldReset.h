#pragma once
// Process-wide state that lives outside the world's objects (singletons, registries, caches,
// devices, clocks) registers here how to go back to its first state. World::Reset runs every
// registered reset, in registration order, after the world's objects, routines, tasks and hooks are
// gone, so one process can run one test after another as if each had a fresh start.
//
// Register from the place that owns the state, once, when the state is first made:
//   State& S() {
//       static State s;
//       [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { s = State(); });
//       return s;
//   }
// Registrations made at static initialisation (reflection, component types) are not state: they
// stay as they are.
#include <functional>

namespace Engine::WorldReset {

// Returns true so that it can initialise a static flag.
bool Register(std::function<void()> reset);

// Runs every registered reset; World::Reset calls it.
void RunAll();

}  // namespace Engine::WorldReset
