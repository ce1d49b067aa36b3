#pragma once
// The engine layer that the screen-transition effects move their transition object to.
#include <string>

namespace Tarn::BlitHelper {

inline const std::string BlitLayerName = "BlitCamera";

}  // namespace Tarn::BlitHelper
