/*
 * Links objects and components to the world that owns them. Creation, transform replacement and
 * scene lookup are forwarded to World, while SetActive, Attach and SetEnabled change local state
 * first and then notify it. Component accessors read through the owning object and give neutral
 * results while there is none.
 */
#include "engine/core/GameObject.h"

#include "engine/loop/World.h"
#include "engine/scene/Scene.h"

namespace Engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    return World::Get().CreateGameObject(std::move(name));
}
GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateGameObject(std::move(name), parent);
}

GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent,
                                            std::unique_ptr<Transform> transform, std::string_view typeName) {
    return World::Get().CreateGameObject(std::move(name), parent, std::move(transform), typeName);
}

Transform* GameObject::SwapTransform(std::unique_ptr<Transform> transform, std::string_view typeName) {
    return World::Get().ReplaceTransform(this, std::move(transform), typeName);
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    World::Get().ForEachGameObject(
        [&](GameObject* go) {
            // The walk has no early exit, so the test on found keeps the first match from being
            // overwritten by later namesakes.
            if (!found && go->name() == name) found = go;
        },
        false);
    return found;
}

void GameObject::SetActive(bool active) {
    // Setting the same value again sends no notification. Only the object's own switch is written
    // here; m_activeInHierarchy is left alone.
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    World::Get().OnSetActive(this);
}

Scene GameObject::scene() const {
    return Scene(World::Get().SceneOf(this));
}

// The owner and the list entry must be in place before OnAttached, since Awake can run inside that
// call and look up its object or sibling components.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    World::Get().OnAttached(this, raw);
}

Transform* Component::transform() const {
    return m_gameObject ? m_gameObject->transform() : nullptr;
}
const std::string& Component::tag() const {
    // Returned by reference, so the empty fallback has to outlive the call.
    static const std::string none;
    return m_gameObject ? m_gameObject->tag() : none;
}
bool Component::CompareTag(std::string_view tag) const {
    return m_gameObject && m_gameObject->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    World::Get().OnEnabledChanged(this);
}
bool Behaviour::isActiveAndEnabled() const {
    return m_enabled && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace Engine
