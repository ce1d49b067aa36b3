#pragma once
// Creation and reset of scene objects.
#include <string>

#include "engine/core/GameObject.h"

namespace Tarn::GameUtil {

// Local position (0, 0, 0), scale (1, 1, 1), rotation identity.
void ResetLocalPosition(Engine::Transform* t);
inline void ResetLocalPosition(Engine::GameObject* go) {
    ResetLocalPosition(go->transform());
}

template <class T>
T* CreateComponentIfNoExists(Engine::GameObject* go) {
    if (T* t = go->GetComponent<T>()) return t;
    return go->AddComponent<T>();
}

// A new child of parent on the parent's layer, reset, then placed at localPosition, with a T.
template <class T>
T* CreateSceneObject(const std::string& name, Engine::GameObject* parent,
                     Engine::Vector3 localPosition = Engine::Vector3::zero()) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetLayer(parent->layer());
    go->transform()->SetParent(parent->transform());
    ResetLocalPosition(go);
    go->transform()->SetLocalPosition(localPosition);
    return go->AddComponent<T>();
}

}  // namespace Tarn::GameUtil
