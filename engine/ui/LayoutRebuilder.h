#pragma once
// Runs a layout now: the layout elements' horizontal inputs from the children up, the
// controllers' horizontal placement from the top down, then the same vertically. Only objects
// that carry a layout group (and their direct children) take part below the root.
namespace Engine {

class RectTransform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
}

}  // namespace Engine
