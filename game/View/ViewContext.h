#pragma once
// A saved camera pose of a view, in world space.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tarn {

struct ViewContext {
    Engine::Vector3 position{};
    Engine::Quaternion rotation = Engine::Quaternion::identity();
};

}  // namespace Tarn
