#pragma once
// A behaviour fed with the gyroscope by the motion handler once per frame.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"

namespace Tarn::Inputs::Motion {

class MotionBehaviour : public Engine::MonoBehaviour {
public:
    virtual void OnGyroUpdate(Engine::Quaternion attitude) = 0;
};

}  // namespace Tarn::Inputs::Motion
