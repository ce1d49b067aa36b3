#pragma once
// Turns the frame's input into events; the event system on the same object runs it once per
// frame.
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class BaseInputModule : public MonoBehaviour {
public:
    virtual void Process() = 0;
    virtual bool IsPointerOverGameObject(int pointerId) const = 0;
};

}  // namespace Engine
