#pragma once
// What a component implements to hear 3D contacts of its object. The 3D physics here answers
// ray casts only; these are called by whatever reports 3D contacts (content, tests).
namespace Engine {

class Collider;

struct Collision {
    Collider* collider = nullptr;  // the other collider
    class GameObject* gameObject() const;
    class Transform* transform() const;
};

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}
};

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
};

}  // namespace Engine
