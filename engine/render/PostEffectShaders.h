#pragma once
// The CPU programs of the built-in post-effect shaders, registered by name with Shader:
//   "PostEffect/ClearTexture": the long-exposure blend, main texture (the new frame) mixed with
//     "_PrevTex" by "_ExposureStrength" (0: the new frame, 1: the history).
//   "PostEffect/ZoomBlur": a radial blur toward the screen point "_FocusScreenPosition" (pixels
//     from the centre of the screen) of strength "_FocusPower" with "_FocusDetail" samples per
//     pixel, tuned for a screen "_ReferenceResolutionX" pixels wide.
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace Engine {

class Material;

namespace PostEffectShaders {

// dest = source × (1 − strength) + history × strength; a missing or mis-sized history leaves the
// source as it is.
void LongExposureBlend(const Texture& source, const Texture* history, float strength, Texture& dest);

// Each pixel averages `detail` point samples on the way from it toward the focus point, over
// power % of that distance (scaled by width / referenceWidth). Power 0 or detail below 2 copies.
void ZoomBlur(const Texture& source, float power, int detail, Vector2 focusFromCentre, int referenceWidth,
              Texture& dest);

// Registers both with Shader (the registry calls it when filled).
void RegisterBuiltIns();

}  // namespace PostEffectShaders
}  // namespace Engine
