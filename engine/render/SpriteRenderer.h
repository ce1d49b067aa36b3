#pragma once
// Draws a sprite as a quad in the object's local xy plane, tinted by a colour.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    // Mirrors the quad around the pivot.
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool v) { m_flipX = v; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool v) { m_flipY = v; }

    // Without sprite: an empty box at the object's position.
    Bounds bounds() const override;
    Bounds localBounds() const override;

    // Content sets `sprite` (an image or sprite asset by address) and `color`.
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false;
    bool m_flipY = false;
};

inline const RegisterComponent<SpriteRenderer> kSpriteRendererComponent;

}  // namespace Engine
