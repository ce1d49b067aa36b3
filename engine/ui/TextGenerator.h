#pragma once
// Lays a text out in lines with a font's metrics: rich-text tags (b, i, size, color, material)
// take no room when rich text is on, lines break at "\n" and, when wrapping in a box of some
// width, at spaces (a word wider than the box breaks between characters; spaces at a line's end
// take no room). Sizes are in pixels of the font size.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextGenerationSettings.h"

namespace Engine {

// One visible character as laid out: its line, its pen position from the line's start (pixels of
// the font size), and the size, colour and style its rich-text tags gave it.
struct UICharInfo {
    char32_t ch = 0;
    int line = 0;
    float x = 0;
    int advance = 0;
    int size = 0;
    Color color = Color::white();
    FontStyle style = FontStyle::Normal;
};

struct UILineInfo {
    int startCharIdx = 0;  // first character of the line (code points of the visible text)
    float width = 0;
    float height = 0;
};

class TextGenerator {
public:
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    // At least one line high, even for an empty text.
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);
    void Populate(std::string_view text, const TextGenerationSettings& settings);
    // Populate, unless the last layout made here was of the same text and settings (a text drawn
    // again unchanged, frame after frame).
    void PopulateIfChanged(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<UILineInfo>& lines() const { return m_lines; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Every visible character in text order ("\n" included, with no advance).
    const std::vector<UICharInfo>& characters() const { return m_chars; }
    // Visible characters laid out (tags excluded).
    int characterCount() const { return m_characterCount; }
    // Width of the widest line and the height of all lines.
    Vector2 size() const { return m_size; }

    // The text without its rich-text tags.
    static std::string StripRichText(std::string_view text);
    // A colour tag's value: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" or a colour name ("red").
    static bool ParseColor(std::string_view value, Color& out);

private:
    std::vector<UILineInfo> m_lines;
    std::vector<UICharInfo> m_chars;
    int m_characterCount = 0;
    Vector2 m_size;
    bool m_cacheValid = false;
    std::string m_cachedText;
    TextGenerationSettings m_cachedSettings;
};

}  // namespace Engine
