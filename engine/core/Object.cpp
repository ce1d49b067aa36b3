/*
 * Ties each engine object to the control block its handles watch, and routes destruction: game
 * objects and components are queued in the World, while other objects handle the request
 * themselves.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

namespace Engine {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : Object(std::string()) {}
Object::Object(std::string name)
    : m_state(std::make_shared<ObjState>()), m_name(std::move(name)), m_instanceId(g_nextInstanceId++) {
    m_state->object = this;
}
Object::~Object() {
    // Handles can keep the block after the object is gone; this flag is what makes them read as
    // null.
    m_state->alive = false;
    m_state->object = nullptr;
}

void Object::Destroy(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    if (dynamic_cast<GameObject*>(obj) || dynamic_cast<Component*>(obj)) {
        World::Get().QueueDestroy(obj);
    } else {
        obj->OnDestroyRequested();
    }
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !obj->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (go) World::Get().MarkSurvive(go);
}

}  // namespace Engine
