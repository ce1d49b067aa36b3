#pragma once
// A rectangle of a texture with a pivot (the engine's Sprite).
#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture2D.h"

namespace Engine {

class Sprite : public Object {
public:
    // `pivot` is normalised to the rect (0.5, 0.5 = centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f) {
        auto s = std::make_shared<Sprite>();
        s->m_texture = std::move(texture);
        s->m_rect = rect;
        s->m_pivot = pivot;
        s->m_pixelsPerUnit = pixelsPerUnit;
        return s;
    }
    std::string_view GetTypeName() const override { return "Sprite"; }

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    // The pivot in pixels from the rect's bottom-left corner.
    Vector2 pivot() const { return {m_pivot.x * m_rect.width, m_pivot.y * m_rect.height}; }
    Vector2 normalizedPivot() const { return m_pivot; }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot{0.5f, 0.5f};
    float m_pixelsPerUnit = 100.0f;
};

}  // namespace Engine
