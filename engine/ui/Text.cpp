#include "engine/ui/Text.h"

#include "engine/reflection/Registration.h"
#include "engine/ui/Canvas.h"

namespace Engine {

std::shared_ptr<Font> Text::font() const {
    return m_font ? m_font : Font::Default();
}

float Text::pixelsPerUnit() const {
    Canvas* c = canvas();
    return c ? c->scaleFactor() : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings s;
    s.font = font();
    s.color = color();
    s.fontSize = m_fontSize;
    s.lineSpacing = m_lineSpacing;
    s.richText = m_richText;
    s.scaleFactor = 1.0f;
    s.fontStyle = m_fontStyle;
    s.textAnchor = m_alignment;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.generationExtents = extents;
    s.pivot = rectTransform()->pivot();
    return s;
}

float Text::preferredWidth() const {
    return m_layoutGenerator.GetPreferredWidth(m_text, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    Vector2 extents{rectTransform()->rect().width, 0};
    return m_layoutGenerator.GetPreferredHeight(m_text, GetGenerationSettings(extents));
}

}  // namespace Engine

// Registrations declared beside their types, compiled here once.
template struct Engine::RegisterComponent<Engine::Text>;

namespace Engine {

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Base<Graphic>();
    t.Field("text", &Text::m_text);
    t.Field("fontSize", &Text::m_fontSize);
    t.Field("supportRichText", &Text::m_richText);
    t.Field("lineSpacing", &Text::m_lineSpacing);
    t.Field("alignment", &Text::m_alignment);
}

}  // namespace Engine
