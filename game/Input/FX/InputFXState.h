#pragma once
#include <cstdint>

namespace Tarn::Inputs::FX {

// The screen kind a pool plays on; the rule table of InputFXHandler decides per state.
enum class InputFXState : int32_t { Default = 0, Panorama = 1 };

}  // namespace Tarn::Inputs::FX
