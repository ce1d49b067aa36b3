#pragma once
// A rectangle of a texture with a pivot (the engine's Sprite). In the sprite's local space one
// unit is pixelsPerUnit texels and the pivot sits at the origin.
//
// Content names sprites by address: a PNG image asked for as a sprite is the whole image with a
// centred pivot; a sprite asset (`"$type": "Sprite"`) cuts a rect out of an image by address
// (`"texture"`, `"rect"` (absent: the whole image), `"pivot"`, `"pixelsPerUnit"`, `"border"`).
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/SpriteCodec.h"
#include "engine/render/Texture2D.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class SpriteMeshType { FullRect = 0, Tight = 1 };

class Sprite : public Object {
public:
    // `pivot` is normalised to the rect (0.5, 0.5 = centre). `border` (left, bottom, right, top,
    // in texels) marks the parts a sliced image keeps unstretched.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f) {
        return Create(std::move(texture), rect, pivot, pixelsPerUnit, 0, SpriteMeshType::Tight, Vector4());
    }
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit, unsigned extrude, SpriteMeshType meshType,
                                          Vector4 border) {
        auto s = std::make_shared<Sprite>();
        s->m_texture = std::move(texture);
        s->m_rect = rect;
        s->m_pivot = pivot;
        s->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        s->m_border = border;
        (void)extrude;
        (void)meshType;
        return s;
    }
    std::string_view GetTypeName() const override { return "Sprite"; }

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    // Sprites are not packed here, so the texture rect is the rect.
    Rect textureRect() const { return m_rect; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    Vector2 normalizedPivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    Vector4 border() const { return m_border; }

    // The quad's corners in local units: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> vertices() const {
        Vector2 lo = {-pivot().x / m_pixelsPerUnit, -pivot().y / m_pixelsPerUnit};
        Vector2 hi = {(m_rect.width - pivot().x) / m_pixelsPerUnit,
                      (m_rect.height - pivot().y) / m_pixelsPerUnit};
        return {Vector2{lo.x, lo.y}, Vector2{lo.x, hi.y}, Vector2{hi.x, hi.y}, Vector2{hi.x, lo.y}};
    }
    // Local bounds of the quad (no depth).
    // A rect left empty by content covers the whole texture.
    void OnAfterDeserialize();
    static void Reflect(TypeBuilder<Sprite>& t);

    Bounds bounds() const {
        auto v = vertices();
        Bounds b;
        b.SetMinMax(Vector3(v[0].x, v[0].y, 0), Vector3(v[2].x, v[2].y, 0));
        return b;
    }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
    Vector4 m_border;
};

}  // namespace Engine
