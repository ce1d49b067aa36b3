/*
 * Fits the root canvas on the same object to the screen, working out the factor again on enabling
 * and on every update, so a resized screen is picked up by the next one.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace Engine {
namespace {
const RegisterComponent<CanvasScaler> kCanvasScalerComponent;
}  // namespace

float CanvasScaler::ScaleFactorFor(float width, float height) const {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return 1.0f;
    // The negated tests also turn away NaN, so the logarithms below see positive ratios.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(width > 0) || !(height > 0))
        return 1.0f;
    // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
    const float w = std::log2(width / referenceResolution.x), h = std::log2(height / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For an 800x600 reference on a 1600x600 screen, w is 1 and h is 0: match 0 gives 2, 1 gives 1
    // and 0.5 about 1.41.
    return std::exp2(w + (h - w) * match);
}

void CanvasScaler::Handle() {
    if (uiScaleMode != ScaleMode::ScaleWithScreenSize) return;
    Canvas* canvas = gameObject()->GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    const float f = ScaleFactorFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (f != canvas->scaleFactor()) canvas->SetScaleFactor(f);
}

}  // namespace Engine
