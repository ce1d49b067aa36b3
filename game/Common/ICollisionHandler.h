#pragma once
// A scene object that takes taps through a collider it can switch.
namespace Engine {
class Collider;
}

namespace Tarn {

class ICollisionHandler {
public:
    virtual ~ICollisionHandler() = default;
    virtual Engine::Collider* slaveCollider() const = 0;
    virtual void SetCollisionActive(bool isActive) = 0;
};

}  // namespace Tarn
