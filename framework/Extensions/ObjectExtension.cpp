#include "framework/Extensions/ObjectExtension.h"

#include "engine/core/Exceptions.h"

namespace ObjectExtension {

using Engine::GameObject;

namespace {
void Require(const void* p) {
    if (!p) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
}
}  // namespace

GameObject* AddEmptyChild(GameObject* parent) {
    Require(parent);
    GameObject* go = GameObject::Create("GameObject", parent->transform());
    go->SetLayer(parent->layer());
    return go;
}

GameObject* AddChild(GameObject* parent, GameObject* original) {
    Require(parent);
    GameObject* copy = Engine::Instantiate(original, parent->transform());
    if (copy) copy->SetLayer(parent->layer());
    return copy;
}

GameObject* AddChild(GameObject* parent, const Engine::Prefab& original) {
    Require(parent);
    GameObject* copy = Engine::Instantiate(original, parent->transform());
    if (copy) copy->SetLayer(parent->layer());
    return copy;
}

GameObject* AddChild(GameObject* original) {
    return Engine::Instantiate(original);
}

GameObject* AddChild(GameObject* parent, Engine::Transform* child) {
    return SetChild(parent, child, true);
}

GameObject* SetChild(GameObject* parent, Engine::Transform* child, bool resetTransform) {
    Require(parent);
    Require(child);
    child->SetParent(parent->transform(), false);
    if (resetTransform) {
        child->SetLocalPosition(Engine::Vector3::zero());
        child->SetLocalRotation(Engine::Quaternion::identity());
        child->SetLocalScale(Engine::Vector3::one());
    }
    child->gameObject()->SetLayer(parent->layer());
    return child->gameObject();
}

void Destroy(std::vector<Engine::Ref<GameObject>>* list) {
    if (!list) return;
    for (auto& r : *list)
        if (GameObject* go = r.get()) Engine::Object::Destroy(go);
    list->clear();
}

void Destroy(Engine::Component* obj) {
    Require(obj);
    Engine::Object::Destroy(obj->gameObject());
}

void Destroy(GameObject* obj) {
    Engine::Object::Destroy(obj);
}

void DestroyChild(GameObject* obj) {
    Require(obj);
    for (Engine::Transform* child : obj->transform()->Children())
        Engine::Object::Destroy(child->gameObject());
}

}  // namespace ObjectExtension
