#pragma once
// The layout sizes of an object: over its enabled layout elements, the highest priority that
// has a say wins, and among equal priorities the largest value.
namespace Engine {

class RectTransform;

namespace LayoutUtility {

float GetMinSize(const RectTransform* rect, int axis);
// Never below the minimum size.
float GetPreferredSize(const RectTransform* rect, int axis);
float GetFlexibleSize(const RectTransform* rect, int axis);
// Whether a layout element on the object asks to be left out of layouts.
bool IgnoresLayout(const RectTransform* rect);

}  // namespace LayoutUtility
}  // namespace Engine
