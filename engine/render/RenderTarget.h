#pragma once
// A drawing surface over a texture's viewport: what a camera draws into and what canvas
// renderers get. Coordinates are viewport pixels from its bottom-left corner; a pixel is
// covered when its centre lies inside a shape. Drawing blends "over": colour by the source
// alpha, alpha = a + dst.a * (1 - a).
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Texture.h"

namespace Engine {

class RenderTarget {
public:
    // The viewport is clipped to the texture.
    RenderTarget(Texture& texture, PixelRect viewport);
    explicit RenderTarget(Texture& texture)
        : RenderTarget(texture, {0, 0, texture.width(), texture.height()}) {}

    Texture& texture() { return *m_texture; }
    PixelRect viewport() const { return m_viewport; }
    int width() const { return m_viewport.width; }
    int height() const { return m_viewport.height; }

    // Drawing outside the clip rectangle (viewport pixels) is dropped; by default the viewport.
    PixelRect clipRect() const { return m_clip; }
    void SetClipRect(PixelRect clip) { m_clip = clip.Intersect({0, 0, width(), height()}); }
    void ClearClipRect() { m_clip = {0, 0, width(), height()}; }

    // Outside the viewport: reads transparent black, writes are dropped.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    void BlendPixel(int x, int y, Color c);
    // Replaces every pixel of the clip rectangle (no blending).
    void Clear(Color c);

    void FillRect(const Rect& rect, Color color);
    // `texture` stretched over `rect`, read at `uvRect` with its filter and wrap modes, tinted.
    void DrawTexture(const Rect& rect, const Texture& texture, const Rect& uvRect = {0, 0, 1, 1},
                     Color tint = Color::white());
    // A parallelogram with corners bottomLeft, bottomRight and topLeft (the fourth follows):
    // rotated or skewed rectangles. Without texture it is filled with `tint`.
    void DrawQuad(Vector2 bottomLeft, Vector2 bottomRight, Vector2 topLeft, const Texture* texture,
                  const Rect& uvRect = {0, 0, 1, 1}, Color tint = Color::white());

    static Color BlendOver(Color dst, Color src);

private:
    bool Writable(int x, int y) const { return m_clip.Contains(x, y); }
    // Pixels whose centres lie in [x0, x1) x [y0, y1), clipped.
    PixelRect Covered(float x0, float y0, float x1, float y1) const;
    Texture* m_texture;
    PixelRect m_viewport;
    PixelRect m_clip;
};

}  // namespace Engine
