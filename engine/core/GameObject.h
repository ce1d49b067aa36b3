#pragma once
// Scene objects: a name, an active switch, a transform (the hierarchy), components, a scene.
// Objects are owned by the world; code holds them through Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeName.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object at the root of the active scene.
    static GameObject* Create(std::string name = "New Game Object");
    static GameObject* Create(std::string name, Transform* parent);
    // Creates an object whose transform is a TTransform (a Transform subclass, such as the UI's
    // RectTransform) in place of the plain Transform.
    template <class TTransform>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return CreateWithTransform(std::move(name), parent, std::make_unique<TTransform>(),
                                   TypeName<TTransform>());
    }
    // The first active object with this name in the loaded scenes, else null.
    static GameObject* Find(std::string_view name);

    std::string_view GetTypeName() const override { return "GameObject"; }

    Transform* transform() const { return m_transform; }
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    Scene scene() const;
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    // Adds a component; on an object active in the hierarchy its Awake and OnEnable run inside
    // this call. Adding a Transform subclass swaps it in for the object's transform (keeping the
    // hierarchy and placement) and returns it; a component type that names a RequiredTransform
    // gets that transform first.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (std::is_base_of_v<Transform, T>) {
            if (auto* t = dynamic_cast<T*>(m_transform)) return t;
            return static_cast<T*>(
                SwapTransform(std::make_unique<T>(std::forward<A>(args)...), TypeName<T>()));
        } else {
            if constexpr (requires { typename T::RequiredTransform; })
                AddComponent<typename T::RequiredTransform>();
            return AddNewComponent<T>(std::forward<A>(args)...);
        }
    }

private:
    template <class T, class... A>
    T* AddNewComponent(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* c = owned.get();
        static_cast<Component*>(c)->m_typeName = TypeName<T>();
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) {
            MonoBehaviour* mb = c;
            // T is the object's dynamic type, so its own overriders are the ones a virtual call finds.
            if constexpr (!std::is_same_v<decltype(&T::Update), void (MonoBehaviour::*)()>)
                mb->m_updateCall = [](MonoBehaviour* m) { static_cast<T*>(m)->T::Update(); };
            if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (MonoBehaviour::*)()>)
                mb->m_lateUpdateCall = [](MonoBehaviour* m) { static_cast<T*>(m)->T::LateUpdate(); };
        }
        Attach(std::move(owned));
        return c;
    }

public:
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : m_transform->Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go;
             go = go->m_transform->parent() ? go->m_transform->parent()->gameObject() : nullptr) {
            if (!includeInactive && !go->m_activeInHierarchy) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> c);
    static GameObject* CreateWithTransform(std::string name, Transform* parent,
                                           std::unique_ptr<Transform> transform, std::string_view typeName);
    Transform* SwapTransform(std::unique_ptr<Transform> transform, std::string_view typeName);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components)
            if (c->IsAlive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : m_transform->Children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }

    std::vector<std::unique_ptr<Component>> m_components;
    Transform* m_transform = nullptr;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_pendingAwake = false;  // made inside a build scope: Awake waits for its end
    bool m_dying = false;         // its tree's destruction handlers are running
    int m_layer = 0;
    int m_sceneHandle = 0;  // for roots; children follow their root
    std::string m_tag = "Untagged";
};

template <class T>
T* Component::GetComponent() const {
    return m_gameObject ? m_gameObject->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject ? m_gameObject->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject ? m_gameObject->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace Engine
