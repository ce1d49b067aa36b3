#pragma once
// A handle to an object known by one of its interfaces.
#include <memory>

#include "engine/core/Object.h"

namespace Engine {

// A handle to an object known by one of its interfaces (an event camera, a back target): it
// reads as null once the engine object behind it is destroyed; an object that is not an engine
// object is taken as it is while it is set.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* p) { Set(p); }
    void Set(I* p) {
        m_ptr = p;
        m_life.reset();
        m_hasLife = false;
        if (auto* o = dynamic_cast<Object*>(p)) {
            m_life = o->State();
            m_hasLife = true;
        }
    }
    I* get() const {
        if (!m_ptr) return nullptr;
        if (m_hasLife) {
            auto s = m_life.lock();
            if (!s || !s->alive) return nullptr;
        }
        return m_ptr;
    }
    bool IsSet() const { return m_ptr != nullptr; }
    // Whether an engine object's life stands behind the handle (else it is taken as it is).
    bool Tracked() const { return m_hasLife; }

private:
    I* m_ptr = nullptr;
    std::weak_ptr<ObjState> m_life;
    bool m_hasLife = false;
};

}  // namespace Engine
