#pragma once
// Copies the layout of one rect transform onto another.
namespace Engine {
class RectTransform;
}

namespace Tarn::Utilities::RectTransformHelper {

// Pivot, anchors, size delta, anchored position, then local position (so the target also
// takes relate's z), local rotation and local scale. Throws NullReferenceException for a null
// argument.
void CopyValue(Engine::RectTransform* relate, Engine::RectTransform* target);

}  // namespace Tarn::Utilities::RectTransformHelper
