#pragma once
// Marks the raw gesture events (before the input lock).
namespace Tarn::Inputs {

struct IInputEvent {};

}  // namespace Tarn::Inputs
