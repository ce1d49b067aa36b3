#pragma once
// A d-pad target that the trigger can hold; while held it takes the d-pad itself.
#include "engine/async/Task.h"
#include "engine/math/Vector2.h"

namespace Tarn::Inputs {

class TarnDPadSelect;

class ITarnTriggable {
public:
    virtual ~ITarnTriggable() = default;
    virtual void SetSelected(bool selected) = 0;
    virtual void SetTrigger(bool isTrigger) = 0;
    virtual bool Triggerable() const = 0;
    virtual Engine::Task<void> OnDPad(Engine::Vector2 vec, TarnDPadSelect* dpadSelector) = 0;
};

}  // namespace Tarn::Inputs
