#pragma once
// The properties an animator state's curves can drive, each a float view of one property of a
// component type. Rows (type: properties):
//   GameObject: active
//   Transform: localPosition.x/y/z, localScale.x/y/z
//   RectTransform: anchoredPosition.x/y, and the Transform rows
//   CanvasGroup: alpha, interactable, blocksRaycasts
//   Graphic, Image, RawImage, Text: color.r/g/b/a, raycastTarget
// A bool property is true while its curve is at 0.5 or above. A value is written only when it
// differs from what the property holds, so a curve at rest touches no version counter.
#include <string_view>

namespace Engine {

class Component;
class GameObject;

struct AnimatedProperty {
    // The component of the row's type on an object (its transform for GameObject rows); null
    // when it has none.
    Component* (*find)(GameObject* go);
    void (*apply)(Component* c, float value);
};

// Null when no row has this type and property.
const AnimatedProperty* FindAnimatedProperty(std::string_view type, std::string_view property);

}  // namespace Engine
