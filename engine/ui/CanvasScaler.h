#pragma once
// How a canvas would scale with the screen: the resolution its layout is made for and how much
// the width (0) or the height (1) decides. The software canvas keeps its pixels as laid out; the
// fields are read and set by layout code that switches between designs.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class CanvasScaler : public MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "CanvasScaler"; }
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;
    static void Reflect(TypeBuilder<CanvasScaler>& t) {
        t.Field("referenceResolution", &CanvasScaler::referenceResolution);
        t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

}  // namespace Engine
