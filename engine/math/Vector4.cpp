#include "engine/math/Vector4.h"

#include "engine/core/Format.h"

namespace Engine {

std::string Vector4::ToString() const {
    return Format("({0:F2}, {1:F2}, {2:F2}, {3:F2})", x, y, z, w);
}

}  // namespace Engine
