#include "engine/math/Rect.h"

#include "engine/core/Format.h"

namespace Engine {

std::string Rect::ToString() const {
    return Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", x, y, width, height);
}

}  // namespace Engine
