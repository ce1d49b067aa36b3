/*
 * Gathers the label's fields into one settings struct and lays the text out with it to find the
 * preferred sizes and, with auto sizing on, the font size. Preferred sizes are measured afresh at
 * each call in a generator of their own, so the lines held by the other cached generator stay
 * untouched.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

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
    // Left at 1, so the measured sizes are not divided by the canvas scale.
    s.scaleFactor = 1.0f;
    s.fontStyle = m_fontStyle;
    s.textAnchor = m_alignment;
    s.horizontalOverflow = m_horizontalOverflow;
    s.verticalOverflow = m_verticalOverflow;
    s.generationExtents = extents;
    s.pivot = rectTransform()->pivot();
    s.characterSpacing = m_characterSpacing;
    s.wordSpacing = m_wordSpacing;
    s.paragraphSpacing = m_paragraphSpacing;
    // Comes last because the probe measures with the other settings; one assigned after this would
    // be ignored in the fit.
    if (m_autoSize) s.fontSize = AutoFontSize(s);
    return s;
}

// Tries sizes from the top down, laying out the whole text each time: up to 54 layouts for 18 to
// 72. The smallest is returned untested. The settings are a copy, so trial sizes do not reach the
// caller.
int Text::AutoFontSize(TextGenerationSettings s) const {
    const int low = std::max(1, static_cast<int>(std::lround(m_fontSizeMin)));
    const int high = std::max(low, static_cast<int>(std::lround(m_fontSizeMax)));
    // Without a height to fit (a layout asking how tall the text wants to be) the largest size.
    const Vector2 box = s.generationExtents;
    if (box.y <= 0) return high;
    TextGenerator probe;
    for (int size = high; size > low; --size) {
        s.fontSize = size;
        probe.Populate(m_text, s);
        const bool widthFits =
            box.x <= 0 || s.horizontalOverflow == HorizontalWrapMode::Wrap || probe.size().x <= box.x;
        if (widthFits && probe.size().y <= box.y) return size;
    }
    return low;
}

// Zero extents turn wrapping off, so the widest line ended by a "\n" or the text's end decides.
float Text::preferredWidth() const {
    return m_layoutGenerator.GetPreferredWidth(m_text, GetGenerationSettings(Vector2::zero()));
}

float Text::preferredHeight() const {
    // Wraps at the rectangle's present width, so the width must be settled before the height is
    // asked for.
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
    t.Field("font", &Text::m_font);
    t.Field("fontSize", &Text::m_fontSize);
    t.Field("supportRichText", &Text::m_richText);
    t.Field("lineSpacing", &Text::m_lineSpacing);
    t.Field("alignment", &Text::m_alignment);
    t.Field("enableAutoSizing", &Text::m_autoSize);
    t.Field("fontSizeMin", &Text::m_fontSizeMin);
    t.Field("fontSizeMax", &Text::m_fontSizeMax);
    t.Field("characterSpacing", &Text::m_characterSpacing);
    t.Field("wordSpacing", &Text::m_wordSpacing);
    t.Field("paragraphSpacing", &Text::m_paragraphSpacing);
}

}  // namespace Engine
