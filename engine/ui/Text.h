#pragma once
// A text label: a string (rich text by default) in a font and size, laid out in the label's
// rectangle. Its preferred width is the unwrapped text's, its preferred height that of the text
// wrapped at the rectangle's width; both come from the font's real metrics.
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"

namespace Engine {

class Text : public Graphic, public ILayoutElement {
public:
    const std::string& text() const { return m_text; }
    virtual void SetText(std::string value) { m_text = std::move(value); }
    // The label's font, else the default font (null when none can be loaded).
    std::shared_ptr<Font> font() const;
    void SetFont(std::shared_ptr<Font> f) { m_font = std::move(f); }
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle s) { m_fontStyle = s; }
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool v) { m_richText = v; }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a) { m_alignment = a; }
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float v) { m_lineSpacing = v; }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m) { m_horizontalOverflow = m; }
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m) { m_verticalOverflow = m; }
    // Auto size: the largest whole size from fontSizeMax down to fontSizeMin at which the text
    // fits the label's rectangle (fontSizeMin when none does); fontSize is then unused.
    bool enableAutoSizing() const { return m_autoSize; }
    void SetEnableAutoSizing(bool v) { m_autoSize = v; }
    float fontSizeMin() const { return m_fontSizeMin; }
    void SetFontSizeMin(float v) { m_fontSizeMin = v; }
    float fontSizeMax() const { return m_fontSizeMax; }
    void SetFontSizeMax(float v) { m_fontSizeMax = v; }
    // Extra pixels after every character, after every space, below every paragraph.
    float characterSpacing() const { return m_characterSpacing; }
    void SetCharacterSpacing(float v) { m_characterSpacing = v; }
    float wordSpacing() const { return m_wordSpacing; }
    void SetWordSpacing(float v) { m_wordSpacing = v; }
    float paragraphSpacing() const { return m_paragraphSpacing; }
    void SetParagraphSpacing(float v) { m_paragraphSpacing = v; }

    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
    TextGenerator& cachedTextGenerator() const { return m_generator; }
    TextGenerator& cachedTextGeneratorForLayout() const { return m_layoutGenerator; }
    // One canvas unit per pixel of the font size.
    float pixelsPerUnit() const;

    float preferredWidth() const override;
    float preferredHeight() const override;
    Vector2 NativeSize() const override { return {preferredWidth(), preferredHeight()}; }

    static void Reflect(TypeBuilder<Text>& t);

private:
    std::string m_text;
    std::shared_ptr<Font> m_font;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1.0f;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_autoSize = false;
    float m_fontSizeMin = 18.0f;
    float m_fontSizeMax = 72.0f;
    float m_characterSpacing = 0.0f;
    float m_wordSpacing = 0.0f;
    float m_paragraphSpacing = 0.0f;
    int AutoFontSize(TextGenerationSettings s) const;
    mutable TextGenerator m_generator;
    mutable TextGenerator m_layoutGenerator;
};

inline const RegisterComponent<Text> kTextComponent;

}  // namespace Engine
