/*
 * Works out an image's size in canvas units from its sprite, and decides pointer hits by the alpha
 * of the sprite pixel under the pointer. The hit test maps the screen point to the rectangle, then
 * to a fraction of it, then to a texture pixel.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

void Image::SetFillAmount(float v) {
    m_fillAmount = Mathf::Clamp01(v);
}

float Image::pixelsPerUnit() const {
    float spritePpu = m_sprite ? m_sprite->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    // A sprite of 200 pixels per unit on a canvas reference of 100 gives 2, so 64 pixels span 32
    // canvas units. A reference of zero or less counts as 100.
    return reference > 0 ? spritePpu / reference : spritePpu / 100.0f;
}

Vector2 Image::NativeSize() const {
    if (!m_sprite) return Vector2::zero();
    float ppu = pixelsPerUnit();
    if (ppu <= 0) return Vector2::zero();
    Rect r = m_sprite->rect();
    return {r.width / ppu, r.height / ppu};
}

void Image::SetNativeSize() {
    if (!m_sprite) return;
    RectTransform* rt = rectTransform();
    // With both anchors at one point the size delta is the size itself, not an addition to the
    // stretch between the anchors.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(NativeSize());
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const IEventCamera* eventCamera) const {
    // The threshold decides alone at its extremes, without reading a pixel: zero or less accepts
    // the whole rectangle, above 1 refuses it all.
    if (m_alphaHitThreshold <= 0) return true;
    if (m_alphaHitThreshold > 1) return false;
    if (!m_sprite || !m_sprite->texture()) return true;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, eventCamera,
                                                                  local))
        return false;
    Rect r = rectTransform()->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    // From the rectangle's lower-left corner to the sprite's pixels, then to the texture.
    float u = (local.x - r.x) / r.width;
    float v = (local.y - r.y) / r.height;
    Rect sr = m_sprite->rect();
    const Texture2D& tex = *m_sprite->texture();
    // A point on the far edge gives a fraction of 1, one pixel too far: in a texture 64 wide that
    // is 64, clamped to 63.
    int px = Mathf::Clamp(Mathf::FloorToInt(sr.x + u * sr.width), 0, tex.width() - 1);
    int py = Mathf::Clamp(Mathf::FloorToInt(sr.y + v * sr.height), 0, tex.height() - 1);
    return tex.GetPixel(px, py).a >= m_alphaHitThreshold;
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::Image>;

namespace Engine {

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>();
    t.Field("preserveAspect", &Image::m_preserveAspect);
    t.Field("fillAmount", &Image::m_fillAmount);
    t.Field("alphaHitTestMinimumThreshold", &Image::m_alphaHitThreshold);
    t.Field("sprite", &Image::m_sprite);
    t.Field("plainColor", &Image::m_plainColor);
}

}  // namespace Engine
