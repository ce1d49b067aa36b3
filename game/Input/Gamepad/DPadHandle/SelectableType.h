#pragma once

namespace Tarn::Inputs {

// A user-interface element (screen pixels) or an object in the scene (found by a ray from the
// view camera).
enum class SelectableType { UI = 0, Game = 1 };

}  // namespace Tarn::Inputs
