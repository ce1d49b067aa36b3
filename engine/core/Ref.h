#pragma once
// A handle to an engine object that reads as null once the object is destroyed.
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/MissingReferenceException.h"
#include "engine/core/NullReferenceException.h"
#include "engine/core/ObjState.h"

namespace Engine {

// A handle to an engine object. Empty and destroyed handles both compare equal to null;
// IsDestroyed tells a handle that was set and whose object is gone from one never set.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) {
        if (obj) {
            m_state = obj->State();
            m_ptr = obj;
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : m_state(other.StateRef()), m_ptr(other.Raw()) {}

    // Object when alive, else null.
    T* get() const { return (m_state && m_state->alive) ? m_ptr : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    bool IsDestroyed() const { return m_state && !m_state->alive; }
    bool IsSet() const { return m_state != nullptr; }
    void Reset() {
        m_state.reset();
        m_ptr = nullptr;
    }

    template <class U>
    Ref<U> As() const {
        Ref<U> out;
        if (U* u = dynamic_cast<U*>(get())) out = Ref<U>(u);
        return out;
    }

    const std::shared_ptr<ObjState>& StateRef() const { return m_state; }
    T* Raw() const { return m_ptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        // Two dead handles are both null, as the engine compares them.
        if (!a.get() && !b.get()) return true;
        return a.m_state == b.StateRef();
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Checked() const {
        if (!m_state) throw NullReferenceException("Object reference not set to an instance of an object.");
        if (!m_state->alive)
            throw MissingReferenceException("The object of type '" +
                                            std::string(m_ptr ? "Object" : "Object") +
                                            "' has been destroyed but you are still trying to access it.");
        return *m_ptr;
    }
    std::shared_ptr<ObjState> m_state;
    T* m_ptr = nullptr;
};

// True for a handle that was set and whose object is gone.
template <class T>
bool IsDestroyed(const Ref<T>& r) {
    return r.IsDestroyed();
}

}  // namespace Engine
