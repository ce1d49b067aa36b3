#pragma once
// Children from templates or empty, components got or added, destruction of objects and lists,
// and telling a destroyed object from a live one. Destruction is always deferred to the end of
// the frame.
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"

namespace ObjectExtension {

// A new empty object under parent (local placement kept), on the parent's layer.
Engine::GameObject* AddEmptyChild(Engine::GameObject* parent);
// A copy of the template under parent with the template's local placement; only the copy's
// root takes the parent's layer.
Engine::GameObject* AddChild(Engine::GameObject* parent, Engine::GameObject* original);
Engine::GameObject* AddChild(Engine::GameObject* parent, const Engine::Prefab& original);
// A copy of the template with no parent.
Engine::GameObject* AddChild(Engine::GameObject* original);
// SetChild with resetTransform.
Engine::GameObject* AddChild(Engine::GameObject* parent, Engine::Transform* child);
// Re-parents child keeping its local values (reset to identity when asked) and gives it the
// parent's layer.
Engine::GameObject* SetChild(Engine::GameObject* parent, Engine::Transform* child,
                             bool resetTransform = false);

template <class T>
T* AddOrGetComponent(Engine::GameObject* go) {
    if (!go) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
}

// The copy's T of a component template under parent.
template <class T>
T* AddChild(Engine::GameObject* parent, T* original) {
    if (!original) throw Engine::ArgumentException("The Object you want to instantiate is null.");
    Engine::GameObject* copy = AddChild(parent, original->gameObject());
    return copy ? copy->GetComponent<T>() : nullptr;
}
// A parentless copy of the template, with its T (added when it has none).
template <class T>
T* AddChild(Engine::GameObject* original) {
    Engine::GameObject* copy = AddChild(original);
    return copy ? AddOrGetComponent<T>(copy) : nullptr;
}

// All T of the object and its descendants active in the hierarchy, minus the object's own first T.
template <class T>
std::vector<T*> GetComponentsOnlyInChildren(Engine::GameObject* go) {
    auto all = go->GetComponentsInChildren<T>(false);
    if (T* own = go->GetComponent<T>()) {
        auto it = std::find(all.begin(), all.end(), own);
        if (it != all.end()) all.erase(it);
    }
    return all;
}

template <class T>
T* Instantiate(T* obj) {
    if constexpr (std::is_same_v<T, Engine::GameObject>)
        return Engine::Instantiate(obj);
    else
        return Engine::Instantiate<T>(obj);
}

// Null list: nothing. Otherwise destroys every element, then clears the list.
void Destroy(std::vector<Engine::Ref<Engine::GameObject>>* list);
// The whole object that carries the component.
void Destroy(Engine::Component* obj);
void Destroy(Engine::GameObject* obj);
// Every direct child of obj.
void DestroyChild(Engine::GameObject* obj);
// True exactly when the handle was set and its object has been destroyed.
template <class T>
bool IsDestroyed(const Engine::Ref<T>& obj) {
    return obj.IsDestroyed();
}

}  // namespace ObjectExtension
