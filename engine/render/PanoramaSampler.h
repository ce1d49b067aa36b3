#pragma once
// Draws an equirectangular panorama as seen by a camera: for each pixel the view direction,
// its longitude (0 along +z, growing toward +x) and latitude (+90 up), and a bilinear read of
// the image that wraps around horizontally and clamps at the poles. Directions are linear in
// the pixel position, so each row starts from one base vector and steps along the camera's
// right axis; the angles come from a polynomial arctangent (error below 2e-6 rad, a small
// fraction of a texel of any panorama we load). A turn about the world's up axis only moves the
// picture along the image's rows, so positions are computed for the view turned to heading 0 and
// kept while the camera is still or only turns; the heading and the rotation shift them.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace Engine {

struct PanoramaView {
    Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};  // camera axes in world space
    float tanX = 1, tanY = 1;                               // tangents of the half view angles
    Vector2 ndcShift;                                       // lens shift in device units
};

class PanoramaSampler {
public:
    // Fills `viewport` of `target` (opaque) with `panorama` multiplied by `tint`;
    // `rotationDegrees` turns the image about the up axis (content moves to the right).
    static void Draw(const Texture& panorama, const PanoramaView& view, PixelBuffer& target,
                     PixelRect viewport, Color tint = Color::white(), float rotationDegrees = 0);
    // Whether Draw paints every pixel of its viewport with this panorama (it leaves the viewport
    // as it was for an empty image or one too wide for its sample positions).
    static bool Paints(const Texture& panorama);
    // Image coordinates of a direction: u = 0.5 + longitude / 360, v = 0.5 + latitude / 180.
    static Vector2 DirectionToUV(Vector3 direction);
    static float FastAtan2(float y, float x);
};

}  // namespace Engine
