#pragma once
// One coordinate of a placement, layers over a hierarchy, children destruction and one component
// per direct child.
#include <vector>

#include "engine/core/GameObject.h"

namespace TransformExtension {

void SetPositionX(Engine::Transform* t, float value);
void SetPositionY(Engine::Transform* t, float value);
void SetPositionZ(Engine::Transform* t, float value);
void SetLocalPositionX(Engine::Transform* t, float value);
void SetLocalPositionY(Engine::Transform* t, float value);
void SetLocalPositionZ(Engine::Transform* t, float value);
void SetLocalScaleX(Engine::Transform* t, float value);
void SetLocalScaleY(Engine::Transform* t, float value);
void SetLocalScaleZ(Engine::Transform* t, float value);
// Local scale becomes (scale, scale, current z).
void SetLocalScaleXY(Engine::GameObject* obj, float scale);
// Replaces one local Euler angle, keeping the other two, and writes the rotation back.
void SetLocalRotationX(Engine::Transform* t, float angle);
void SetLocalRotationY(Engine::Transform* t, float angle);
void SetLocalRotationZ(Engine::Transform* t, float angle);

// Every transform of obj and its descendants active in the hierarchy gets the layer.
void ChangeLayer(Engine::GameObject* obj, Engine::GameObject* parent);
void ChangeLayer(Engine::GameObject* obj, int layer);
void ChangeLayer(Engine::GameObject* obj, int layer, bool includeInactiveChild);

// Destroys (at the end of the frame) the object of every direct child.
void DestroyAllChildren(Engine::Transform* transform);

// One entry per direct child in child order: its first T, or null, so indices match children.
template <class T>
std::vector<T*> GetComponentsInFirstDepth(Engine::Transform* transform) {
    std::vector<T*> out;
    for (Engine::Transform* child : transform->Children())
        out.push_back(child->gameObject()->GetComponent<T>());
    return out;
}

}  // namespace TransformExtension
