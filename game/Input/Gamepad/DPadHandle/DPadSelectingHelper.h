#pragma once
// Warps the active pointer onto a d-pad target, only while the gamepad is the input device.
namespace Tarn::Inputs {

class ITarnSelectable;

namespace DPadSelectingHelper {
void MoveTo(const ITarnSelectable* selectable);
// The active pointer when the gamepad drives it; null otherwise.
bool GamepadPointerActive();
}  // namespace DPadSelectingHelper

}  // namespace Tarn::Inputs
