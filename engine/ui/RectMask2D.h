#pragma once
// Clips the graphics under it to its rectangle (as the screen sees it: the bounding box of its
// corners). Nested masks clip to their overlap.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class RectMask2D : public MonoBehaviour {
public:
    using RequiredTransform = RectTransform;
    RectTransform* rectTransform() const { return static_cast<RectTransform*>(transform()); }

    static void Reflect(TypeBuilder<RectMask2D>& t);
};

inline const RegisterComponent<RectMask2D> kRectMask2DComponent;

}  // namespace Engine
