#pragma once
// Engine objects and the handles that reach them. Every object has a shared control block; a
// handle (Ref<T>) reads as null once the object is destroyed, and touching a dead handle throws
// instead of reaching freed memory. Plain objects that want the same "reads as gone" behaviour
// for weak callbacks carry a Lifetime.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class Object;

// Shared by an object and every handle to it; outlives the object while handles remain.
struct ObjState {
    Object* object = nullptr;
    bool alive = true;
};

class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when a handle to an object that has been destroyed is used.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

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

class Object {
public:
    Object();
    explicit Object(std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_instanceId; }

    // The run-time class name without namespace ("UpdateManager").
    virtual std::string_view GetTypeName() const { return "Object"; }

    const std::shared_ptr<ObjState>& State() const { return m_state; }
    bool IsAlive() const { return m_state->alive; }

    // Deferred destruction of scene objects and components (end of frame); assets override.
    static void Destroy(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    // Marks the handles dead; destruction handlers have run by then.
    void MarkDead() { m_state->alive = false; }
    virtual void OnDestroyRequested() {}
    friend class World;
    bool m_destroyQueued = false;

private:
    std::shared_ptr<ObjState> m_state;
    std::string m_name;
    int m_instanceId;
};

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

private:
    I* m_ptr = nullptr;
    std::weak_ptr<ObjState> m_life;
    bool m_hasLife = false;
};

// True for a handle that was set and whose object is gone.
template <class T>
bool IsDestroyed(const Ref<T>& r) {
    return r.IsDestroyed();
}

}  // namespace Engine
