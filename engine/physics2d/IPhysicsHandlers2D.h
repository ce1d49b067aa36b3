#pragma once
// What a component implements to hear 2D contacts of its object's colliders (and of the
// colliders of the rigidbody on its object). They are called after the physics step that found
// the contact, also on disabled components, as the engine does; enter and exit come once per
// collider pair, stay once per later step while they touch.
namespace Engine {

class Collider2D;
struct Collision2D;

class ITriggerHandler2D {
public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace Engine
