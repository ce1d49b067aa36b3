/*
 * Supplies a sprite's local and world boxes and registers the component with its content fields.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"

namespace Engine {

Bounds SpriteRenderer::localBounds() const {
    return m_sprite ? m_sprite->bounds() : Bounds();
}

// Sprite drawing sorts by this box's centre, so an off-centre pivot shifts the depth used for
// ordering.
Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Bounds(transform()->position(), Vector3::zero());
    return TransformBounds(transform()->localToWorldMatrix(), m_sprite->bounds());
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::m_sprite);
    t.Field("color", &SpriteRenderer::m_color);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::SpriteRenderer>;
