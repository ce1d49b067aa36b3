#pragma once
// How a root canvas scales with the screen. In ScaleWithScreenSize the canvas is laid out at its
// reference resolution and scaled to the screen, the width (match 0) or the height (1), or a
// blend of the two in between, deciding the scale; in ConstantPixelSize (the default) it keeps
// one canvas unit to a pixel. Layout code that switches designs reads and sets the fields.
#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {

class CanvasScaler : public MonoBehaviour {
public:
    enum class ScaleMode : int32_t { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    std::string_view GetTypeName() const override { return "CanvasScaler"; }
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;

    // The scale factor for a screen of the size given.
    float ScaleFactorFor(float width, float height) const;

    void OnEnable() override { Handle(); }
    void Update() override { Handle(); }

    static void Reflect(TypeBuilder<CanvasScaler>& t) {
        t.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
        t.Field("referenceResolution", &CanvasScaler::referenceResolution);
        t.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }

private:
    // Sets the scale factor of the root canvas on this object.
    void Handle();
};

}  // namespace Engine

namespace Engine {
template <>
struct EnumInfo<CanvasScaler::ScaleMode> {
    using enum CanvasScaler::ScaleMode;
    static constexpr EnumEntry<CanvasScaler::ScaleMode> entries[] = {
        {"ConstantPixelSize", ConstantPixelSize},
        {"ScaleWithScreenSize", ScaleWithScreenSize},
    };
};
}  // namespace Engine
