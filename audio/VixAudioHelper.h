#pragma once
// Child objects for the audio library's components.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace Vix::VixAudioHelper {

void ResetLocalPosition(Engine::Transform* transform);
inline void ResetLocalPosition(Engine::GameObject* object) {
    if (object) ResetLocalPosition(object->transform());
}

// An object `name` on the parent's layer under `parent`, reset, at `localPosition`, with a new T.
template <class T>
T* CreateChild(const std::string& name, Engine::Transform* parent, Engine::Vector3 localPosition = {}) {
    Engine::GameObject* child = Engine::GameObject::Create(name, parent);
    if (parent) child->SetLayer(parent->gameObject()->layer());
    ResetLocalPosition(child->transform());
    child->transform()->SetLocalPosition(localPosition);
    return child->AddComponent<T>();
}

}  // namespace Vix::VixAudioHelper
