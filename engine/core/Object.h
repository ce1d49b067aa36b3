#pragma once
// Engine objects and the handles that reach them. Every object has a shared control block; a
// handle (Ref<T>) reads as null once the object is destroyed, and touching a dead handle throws
// instead of reaching freed memory. Plain objects that want the same "reads as gone" behaviour
// for weak callbacks carry a Lifetime. Each of those types has its own header; this one brings
// them all.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/MissingReferenceException.h"
#include "engine/core/NullReferenceException.h"
#include "engine/core/ObjState.h"
#include "engine/core/Ref.h"

namespace Engine {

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

}  // namespace Engine

#include "engine/core/InterfaceRef.h"
