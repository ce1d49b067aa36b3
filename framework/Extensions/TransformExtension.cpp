#include "framework/Extensions/TransformExtension.h"

#include "engine/core/Object.h"

namespace TransformExtension {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {
void Require(const void* p) {
    if (!p) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
}
// Replaces one coordinate of a Vector3 property read and written through the transform.
template <int Axis, Vector3 (Transform::*Get)() const, void (Transform::*Set)(Vector3)>
void SetAxis(Transform* t, float v) {
    Require(t);
    Vector3 value = (t->*Get)();
    value[Axis] = v;
    (t->*Set)(value);
}
template <int Axis>
void SetWorld(Transform* t, float v) {
    SetAxis<Axis, &Transform::position, &Transform::SetPosition>(t, v);
}
template <int Axis>
void SetLocal(Transform* t, float v) {
    SetAxis<Axis, &Transform::localPosition, &Transform::SetLocalPosition>(t, v);
}
template <int Axis>
void SetScale(Transform* t, float v) {
    SetAxis<Axis, &Transform::localScale, &Transform::SetLocalScale>(t, v);
}
// Euler angles go through the quaternion, so the other two local angles are kept.
template <int Axis>
void SetRotation(Transform* t, float angle) {
    SetAxis<Axis, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles>(t, angle);
}
void Walk(Engine::GameObject* obj, int layer, bool includeInactive) {
    if (!includeInactive && !obj->activeInHierarchy()) return;
    obj->SetLayer(layer);
    for (Transform* child : obj->transform()->Children()) Walk(child->gameObject(), layer, includeInactive);
}
}  // namespace

void SetPositionX(Transform* t, float value) {
    SetWorld<0>(t, value);
}
void SetPositionY(Transform* t, float value) {
    SetWorld<1>(t, value);
}
void SetPositionZ(Transform* t, float value) {
    SetWorld<2>(t, value);
}
void SetLocalPositionX(Transform* t, float value) {
    SetLocal<0>(t, value);
}
void SetLocalPositionY(Transform* t, float value) {
    SetLocal<1>(t, value);
}
void SetLocalPositionZ(Transform* t, float value) {
    SetLocal<2>(t, value);
}
void SetLocalScaleX(Transform* t, float value) {
    SetScale<0>(t, value);
}
void SetLocalScaleY(Transform* t, float value) {
    SetScale<1>(t, value);
}
void SetLocalScaleZ(Transform* t, float value) {
    SetScale<2>(t, value);
}
void SetLocalScaleXY(Engine::GameObject* obj, float scale) {
    Require(obj);
    Transform* t = obj->transform();
    t->SetLocalScale({scale, scale, t->localScale().z});
}
void SetLocalRotationX(Transform* t, float angle) {
    SetRotation<0>(t, angle);
}
void SetLocalRotationY(Transform* t, float angle) {
    SetRotation<1>(t, angle);
}
void SetLocalRotationZ(Transform* t, float angle) {
    SetRotation<2>(t, angle);
}

void ChangeLayer(Engine::GameObject* obj, Engine::GameObject* parent) {
    Require(parent);
    ChangeLayer(obj, parent->layer());
}
void ChangeLayer(Engine::GameObject* obj, int layer) {
    ChangeLayer(obj, layer, false);
}
void ChangeLayer(Engine::GameObject* obj, int layer, bool includeInactiveChild) {
    Require(obj);
    Walk(obj, layer, includeInactiveChild);
}

void DestroyAllChildren(Transform* transform) {
    Require(transform);
    for (Transform* child : transform->Children())
        if (child) Engine::Object::Destroy(child->gameObject());
}

}  // namespace TransformExtension
