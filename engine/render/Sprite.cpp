/*
 * Registers Sprite for reflection, names the fields content can set, and repairs loaded values the
 * geometry cannot work with.
 */
#include "engine/render/Sprite.h"

#include "engine/reflection/Registration.h"

template struct Engine::AutoRegister<Engine::Sprite>;

namespace Engine {

void Sprite::OnAfterDeserialize() {
    // vertices() divides by this value, so zero or less falls back to the same default that Create
    // uses.
    if (m_pixelsPerUnit <= 0) m_pixelsPerUnit = 100.0f;
    if (m_texture && (m_rect.width <= 0 || m_rect.height <= 0))
        m_rect = Rect(0, 0, static_cast<float>(m_texture->width()), static_cast<float>(m_texture->height()));
}

void Sprite::Reflect(TypeBuilder<Sprite>& t) {
    t.Field("texture", &Sprite::m_texture);
    t.Field("rect", &Sprite::m_rect);
    t.Field("pivot", &Sprite::m_pivot);
    t.Field("pixelsPerUnit", &Sprite::m_pixelsPerUnit);
    t.Field("border", &Sprite::m_border);
}

void Texture2D::Reflect(TypeBuilder<Texture2D>&) {}

}  // namespace Engine
