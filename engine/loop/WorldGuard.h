#pragma once
// World::Guard for the loop's own source files: runs user code and logs what it throws, so one
// failing component never stops the frame.

#include <exception>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"

namespace Engine {

template <class F>
void World::Guard(const Object* context, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogException(std::current_exception(), context);
    }
}

}  // namespace Engine
