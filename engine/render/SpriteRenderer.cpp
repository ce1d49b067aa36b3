#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace Engine {

Bounds SpriteRenderer::localBounds() const {
    return m_sprite ? m_sprite->bounds() : Bounds();
}

Bounds SpriteRenderer::bounds() const {
    if (!m_sprite) return Bounds(transform()->position(), Vector3::zero());
    return TransformBounds(transform()->localToWorldMatrix(), m_sprite->bounds());
}

}  // namespace Engine
