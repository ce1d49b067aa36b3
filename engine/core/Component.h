#pragma once
// A component lives on one scene object; Behaviour adds the enabled switch.
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    std::string_view GetTypeName() const override { return m_typeName; }
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* m_gameObject = nullptr;
    std::string_view m_typeName = "Component";
};

class Behaviour : public Component {
public:
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    // For behaviours that are not MonoBehaviours (they have no OnDisable): called when the
    // behaviour stops being enabled and active in the hierarchy.
    virtual void OnBecameInactive() {}

private:
    friend class World;
    bool m_enabled = true;
};

}  // namespace Engine
