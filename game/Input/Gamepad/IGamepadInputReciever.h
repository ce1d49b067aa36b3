#pragma once
// What receives gamepad input: the object on top of the back stack implements one or more of
// these; each extends the one before it.
#include "engine/math/Vector2.h"

namespace Tarn::Inputs {

class IGamepadInputReciever {
public:
    virtual ~IGamepadInputReciever() = default;
    virtual void OnRightStick(Engine::Vector2 vec) = 0;
    virtual void OnLeftStick(Engine::Vector2 vec) = 0;
    virtual void OnDPad(Engine::Vector2 vec) = 0;
    virtual void OnTrigger() = 0;
    virtual void OnTriggerRelease() = 0;
};

class IAdditionalButtonGamepadReciever : public IGamepadInputReciever {
public:
    virtual void OnNorthButton() = 0;
    virtual void OnWestButton() = 0;
    virtual void OnOptionButton() = 0;
};

class ICompletedGamepadReciever : public IAdditionalButtonGamepadReciever {
public:
    virtual void OnLeftButtonPress() = 0;
    virtual void OnLeftButtonRelease() = 0;
    virtual void OnRightButtonPress() = 0;
    virtual void OnRightButtonRelease() = 0;
    virtual void OnLeftTrigger(float value) = 0;
    virtual void OnRightTrigger(float value) = 0;
};

}  // namespace Tarn::Inputs
