#pragma once
// The lifetime token of a plain object.
#include <memory>

#include "engine/core/ObjState.h"

namespace Engine {

// The lifetime token of a plain object: weak observers see it end when the owner is destroyed.
class Lifetime {
public:
    Lifetime() : m_state(std::make_shared<ObjState>()) {}
    Lifetime(const Lifetime&) : Lifetime() {}  // a copy is a new life
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { m_state->alive = false; }
    const std::shared_ptr<ObjState>& State() const { return m_state; }

private:
    std::shared_ptr<ObjState> m_state;
};

}  // namespace Engine
