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

    const std::vector<UILineInfo>& lines() const { return m_lines; }
    int lineCount() const { return static_cast<int>(m_lines.size()); }
    // Visible characters laid out (tags excluded).
    int characterCount() const { return m_characterCount; }
    // Width of the widest line and the height of all lines.
    Vector2 size() const { return m_size; }

    // The text without its rich-text tags.
    static std::string StripRichText(std::string_view text);

private:
    std::vector<UILineInfo> m_lines;
    int m_characterCount = 0;
    Vector2 m_size;
};

}  // namespace Engine
