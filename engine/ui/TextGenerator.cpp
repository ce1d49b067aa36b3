/*
 * Turns a string into styled glyphs, breaks them into lines and measures them. Parse removes the
 * recognised tags and stamps each remaining character with the size, colour and style in force
 * there; Populate then computes advances, cuts the glyphs into ranges and builds the lines,
 * characters and total size from those. The preferred-size queries run a full Populate, so they
 * replace the stored lines and invalidate what PopulateIfChanged remembered.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
struct Glyph {
    char32_t ch;
    int size;
    Color color;
    FontStyle style;
};

// What the open tags say at a point of the text.
struct TagState {
    // Parse seeds both stacks with the base values and closing tags never pop the last entry, so
    // back() is always valid. Bold and italic are counts, so two opened tags need two closings.
    std::vector<int> sizes;
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    // The base style is merged in, so a closing tag cannot remove bold or italic that the label
    // itself has.
    FontStyle style(FontStyle base) const {
        bool b = bold > 0 || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
        bool i = italic > 0 || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
        return b && i ? FontStyle::BoldAndItalic
               : b    ? FontStyle::Bold
               : i    ? FontStyle::Italic
                      : FontStyle::Normal;
    }
};

// Length of a recognised tag at `i` (0 when the text there is not a tag); updates the state.
size_t MatchTag(const std::u32string& s, size_t i, TagState& st) {
    if (s[i] != U'<') return 0;
    size_t close = s.find(U'>', i);
    // An unclosed bracket is ordinary text: on 0 the caller emits this one character and moves on.
    if (close == std::u32string::npos) return 0;
    std::string body;
    for (size_t k = i + 1; k < close; ++k) {
        // No recognised tag has characters beyond ASCII, and the test keeps the narrowing cast
        // below lossless.
        if (s[k] > 0x7F) return 0;
        body.push_back(static_cast<char>(s[k]));
    }
    size_t len = close - i + 1;
    if (body == "b") return ++st.bold, len;
    // Without the floor a stray closing tag would take the count to -1 and cancel the next opening
    // one.
    if (body == "/b") return st.bold = std::max(0, st.bold - 1), len;
    if (body == "i") return ++st.italic, len;
    if (body == "/i") return st.italic = std::max(0, st.italic - 1), len;
    if (body == "/material") return len;
    if (body == "/color") {
        if (st.colors.size() > 1) st.colors.pop_back();
        return len;
    }
    if (body == "/size") {
        if (st.sizes.size() > 1) st.sizes.pop_back();
        return len;
    }
    // Gives what follows the name and "=", so "size=20" yields "20"; empty for another tag or when
    // nothing follows.
    auto value = [&](std::string_view name) -> std::string {
        if (body.size() > name.size() + 1 && body.compare(0, name.size(), name) == 0 &&
            body[name.size()] == '=')
            return body.substr(name.size() + 1);
        return {};
    };
    if (std::string c = value("color"); !c.empty()) {
        // Strips one matching pair of quotes; the length test keeps a lone quote from counting as
        // both ends.
        if (c.size() >= 2 && (c.front() == '"' || c.front() == '\'') && c.back() == c.front())
            c = c.substr(1, c.size() - 2);
        Color parsed = st.colors.back();
        // An unknown colour still takes no room; the text keeps the colour it had.
        TextGenerator::ParseColor(c, parsed);
        // Pushed even for an unknown colour, so that its closing tag pops this entry and not the
        // enclosing colour.
        st.colors.push_back(parsed);
        return len;
    }
    if (!value("material").empty()) return len;
    std::string sz = value("size");
    // Digits only, and at most five, which keeps stoi within int. Anything else, such as
    // "size=1.5", stays visible as text.
    if (!sz.empty() &&
        std::all_of(sz.begin(), sz.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        sz.size() < 6) {
        st.sizes.push_back(std::stoi(sz));
        return len;
    }
    return 0;
}

std::vector<Glyph> Parse(std::string_view text, const TextGenerationSettings& s) {
    std::u32string cps = Utf8::Decode(text);
    std::vector<Glyph> out;
    out.reserve(cps.size());
    TagState st;
    st.sizes.push_back(s.fontSize);
    st.colors.push_back(s.color);
    for (size_t i = 0; i < cps.size();) {
        if (s.richText)
            if (size_t n = MatchTag(cps, i, st)) {
                i += n;
                continue;
            }
        out.push_back({cps[i], st.sizes.back(), st.colors.back(), st.style(s.fontStyle)});
        ++i;
    }
    return out;
}

int Advance(const Font* font, const Glyph& g) {
    if (!font || g.ch == U'\n') return 0;
    CharacterInfo info;
    font->GetCharacterInfo(g.ch, info, g.size, g.style);
    return info.advance;
}
}  // namespace

// The default settings have rich text on, so this follows the same tag rules as the layout.
std::string TextGenerator::StripRichText(std::string_view text) {
    TextGenerationSettings s;
    std::u32string out;
    for (const Glyph& g : Parse(text, s)) out.push_back(g.ch);
    return Utf8::Encode(out);
}

// Fonts compare by pointer, so a change inside the same Font object does not cause a new layout.
// The cache fields are filled after Populate because it clears the flag.
void TextGenerator::PopulateIfChanged(std::string_view text, const TextGenerationSettings& settings) {
    if (m_cacheValid && m_cachedText == text && m_cachedSettings == settings) return;
    Populate(text, settings);
    m_cachedText.assign(text);
    m_cachedSettings = settings;
    m_cacheValid = true;
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    m_cacheValid = false;
    m_lines.clear();
    m_chars.clear();
    std::vector<Glyph> glyphs = Parse(text, s);
    m_characterCount = static_cast<int>(glyphs.size());
    const Font* font = s.font.get();
    std::vector<int> adv(glyphs.size());
    // Advances are whole numbers, so spacing is rounded first: 0.4 adds nothing.
    const int charSpacing = static_cast<int>(std::lround(s.characterSpacing));
    const int wordSpacing = static_cast<int>(std::lround(s.wordSpacing));
    for (size_t i = 0; i < glyphs.size(); ++i) {
        adv[i] = Advance(font, glyphs[i]);
        if (glyphs[i].ch == U'\n') continue;
        adv[i] += charSpacing + (glyphs[i].ch == U' ' ? wordSpacing : 0);
    }

    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.generationExtents.x > 0;
    float maxWidth = s.generationExtents.x;
    std::vector<std::pair<size_t, size_t>> ranges;  // [start, end) of glyphs, "\n" excluded
    // The open line begins at start; lastBreak is the glyph after its latest space, or equals
    // start while there is none.
    size_t start = 0, lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        char32_t c = glyphs[i].ch;
        if (c == U'\n') {
            ranges.emplace_back(start, i);
            start = lastBreak = i + 1;
            width = 0;
            continue;
        }
        // Greedy wrap. With a width of 50 and advances of 10, "aaa bbb" overflows at the second b,
        // is cut after the space, and the first b moves down. Spaces never trigger a break, and i
        // > start leaves at least one glyph on each line even if it is too wide.
        if (wrap && c != U' ' && i > start && width + adv[i] > maxWidth) {
            // A word with no space before it on the line is split at the glyph that overflows.
            size_t cut = lastBreak > start ? lastBreak : i;
            ranges.emplace_back(start, cut);
            start = lastBreak = cut;
            width = 0;
            // Glyphs between the cut and i now belong to the new line, so their width is counted
            // again.
            for (size_t k = start; k < i; ++k) width += adv[k];
        }
        width += adv[i];
        if (c == U' ') lastBreak = i + 1;
    }
    // Closes the last line, so empty text still gives one line and a final "\n" opens an empty
    // one.
    ranges.emplace_back(start, glyphs.size());

    m_size = Vector2::zero();
    for (auto [a, b] : ranges) {
        UILineInfo line;
        // Counts glyphs, not bytes of the source: removed tags do not count, a "\n" does.
        line.startCharIdx = static_cast<int>(a);
        size_t end = b;
        while (end > a && glyphs[end - 1].ch == U' ') --end;  // trailing spaces take no room
        int maxSize = 0;
        for (size_t k = a; k < b; ++k) maxSize = std::max(maxSize, glyphs[k].size);
        for (size_t k = a; k < end; ++k) line.width += static_cast<float>(adv[k]);
        // A blank line has no glyph to take a size from and uses the base size, so it keeps its
        // height.
        if (maxSize == 0) maxSize = s.fontSize;
        line.height = font ? font->LineHeight(maxSize) * s.lineSpacing : 0.0f;
        if (b < glyphs.size() && glyphs[b].ch == U'\n') line.height += s.paragraphSpacing;
        float x = 0;
        // Runs to b rather than end: trailing spaces get entries although the line's width leaves
        // them out.
        for (size_t k = a; k < b; ++k) {
            const Glyph& g = glyphs[k];
            m_chars.push_back({g.ch, static_cast<int>(m_lines.size()), x, adv[k], g.size, g.color, g.style});
            x += static_cast<float>(adv[k]);
        }
        // The "\n" that closed the line, so characters() keeps every visible character.
        if (b < glyphs.size() && glyphs[b].ch == U'\n')
            m_chars.push_back({U'\n', static_cast<int>(m_lines.size()), x, 0, glyphs[b].size, glyphs[b].color,
                               glyphs[b].style});
        m_size.x = std::max(m_size.x, line.width);
        m_size.y += line.height;
        m_lines.push_back(line);
    }
}

// Writes to out only on success; the colour tag relies on this to keep the current colour. Accepts
// "#" with 3, 4, 6 or 8 hex digits, or a listed name in lower case.
bool TextGenerator::ParseColor(std::string_view v, Color& out) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (!v.empty() && v[0] == '#') {
        std::string_view h = v.substr(1);
        if (h.size() != 3 && h.size() != 4 && h.size() != 6 && h.size() != 8) return false;
        for (char c : h)
            if (hex(c) < 0) return false;
        // Alpha stays 1 when the digits leave it out.
        float ch[4] = {1, 1, 1, 1};
        bool shortForm = h.size() <= 4;
        int n = static_cast<int>(shortForm ? h.size() : h.size() / 2);
        for (int k = 0; k < n; ++k) {
            // Multiplying by 17 repeats a digit: 8 becomes 136, or 0x88, so "#f80" equals
            // "#ff8800".
            int value = shortForm ? hex(h[k]) * 17 : hex(h[2 * k]) * 16 + hex(h[2 * k + 1]);
            ch[k] = static_cast<float>(value) / 255.0f;
        }
        out = Color{ch[0], ch[1], ch[2], ch[3]};
        return true;
    }
    struct Named {
        std::string_view name;
        uint32_t rgb;
    };
    static constexpr Named kNames[] = {
        {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
        {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
        {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
        {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
        {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
        {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00}};
    for (const Named& n : kNames)
        if (n.name == v) {
            out = Color{static_cast<float>((n.rgb >> 16) & 0xff) / 255.0f,
                        static_cast<float>((n.rgb >> 8) & 0xff) / 255.0f,
                        static_cast<float>(n.rgb & 0xff) / 255.0f, 1.0f};
            return true;
        }
    return false;
}

// Wraps if the settings ask for it, so the unwrapped width needs zero extents. A scale of zero or
// less counts as 1, which avoids dividing by zero.
float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    Populate(text, settings);
    return m_size.x / (settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Populate(text, settings);
    return m_size.y / (settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f);
}

}  // namespace Engine
