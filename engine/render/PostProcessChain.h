#pragma once
// The engine's software post-processing, run over a camera's picture after the passes injected
// before post-processing, when the camera has post-processing on. In order:
// - depth of field (Bokeh mode, the physical lens): the picture is treated as lying far away (a
//   panorama is at infinity), so it takes the blur circle a lens of that focal length and
//   f-number gives a far background when focused at the focus distance; a box blur of that radius.
// - colour adjustments: post exposure multiplies the linear colour by 2^postExposure (8-bit
//   pictures are sRGB-encoded; float ones are linear).
// - film grain: seeded by the frame number, scaled by the intensity.
#include "engine/render/Texture.h"

namespace Engine {

class Camera;
class VolumeStack;

namespace PostProcessChain {

void Render(const Camera& camera, VolumeStack& stack, Texture& target, int frameCount);

// The single steps, for tools and benchmarks.
// Blur radius in pixels for a picture `pixelHeight` tall on a sensor `sensorHeightMm` tall.
float DepthOfFieldRadius(float focusDistance, float focalLengthMm, float aperture, float sensorHeightMm,
                         int pixelHeight);
void BoxBlur(Texture& target, int radius);
void ApplyPostExposure(Texture& target, float postExposure);
void ApplyFilmGrain(Texture& target, float intensity, uint32_t seed);

}  // namespace PostProcessChain
}  // namespace Engine
