#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
struct Glyph {
    char32_t ch;
    int size;
};

// Length of a recognised tag at `i` (0 when the text there is not a tag); updates the size stack.
size_t MatchTag(const std::u32string& s, size_t i, std::vector<int>& sizes) {
    if (s[i] != U'<') return 0;
    size_t close = s.find(U'>', i);
    if (close == std::u32string::npos) return 0;
    std::string body;
    for (size_t k = i + 1; k < close; ++k) {
        if (s[k] > 0x7F) return 0;
        body.push_back(static_cast<char>(s[k]));
    }
    size_t len = close - i + 1;
    if (body == "b" || body == "/b" || body == "i" || body == "/i" || body == "/color" || body == "/material")
        return len;
    if (body == "/size") {
        if (sizes.size() > 1) sizes.pop_back();
        return len;
    }
    auto value = [&](std::string_view name) -> std::string {
        if (body.size() > name.size() + 1 && body.compare(0, name.size(), name) == 0 &&
            body[name.size()] == '=')
            return body.substr(name.size() + 1);
        return {};
    };
    if (!value("color").empty() || !value("material").empty()) return len;
    std::string sz = value("size");
    if (!sz.empty() &&
        std::all_of(sz.begin(), sz.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        sz.size() < 6) {
        sizes.push_back(std::stoi(sz));
        return len;
    }
    return 0;
}

std::vector<Glyph> Parse(std::string_view text, const TextGenerationSettings& s) {
    std::u32string cps = Utf8::Decode(text);
    std::vector<Glyph> out;
    out.reserve(cps.size());
    std::vector<int> sizes{s.fontSize};
    for (size_t i = 0; i < cps.size();) {
        if (s.richText)
            if (size_t n = MatchTag(cps, i, sizes)) {
                i += n;
                continue;
            }
        out.push_back({cps[i], sizes.back()});
        ++i;
    }
    return out;
}

int Advance(const Font* font, const Glyph& g, FontStyle style) {
    if (!font || g.ch == U'\n') return 0;
    CharacterInfo info;
    font->GetCharacterInfo(g.ch, info, g.size, style);
    return info.advance;
}
}  // namespace

std::string TextGenerator::StripRichText(std::string_view text) {
    TextGenerationSettings s;
    std::u32string out;
    for (const Glyph& g : Parse(text, s)) out.push_back(g.ch);
    return Utf8::Encode(out);
}

void TextGenerator::Populate(std::string_view text, const TextGenerationSettings& s) {
    m_lines.clear();
    std::vector<Glyph> glyphs = Parse(text, s);
    m_characterCount = static_cast<int>(glyphs.size());
    const Font* font = s.font.get();
    std::vector<int> adv(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) adv[i] = Advance(font, glyphs[i], s.fontStyle);

    bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap && s.generationExtents.x > 0;
    float maxWidth = s.generationExtents.x;
    std::vector<std::pair<size_t, size_t>> ranges;  // [start, end) of glyphs, "\n" excluded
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
        if (wrap && c != U' ' && i > start && width + adv[i] > maxWidth) {
            size_t cut = lastBreak > start ? lastBreak : i;
            ranges.emplace_back(start, cut);
            start = lastBreak = cut;
            width = 0;
            for (size_t k = start; k < i; ++k) width += adv[k];
        }
        width += adv[i];
        if (c == U' ') lastBreak = i + 1;
    }
    ranges.emplace_back(start, glyphs.size());

    m_size = Vector2::zero();
    for (auto [a, b] : ranges) {
        UILineInfo line;
        line.startCharIdx = static_cast<int>(a);
        size_t end = b;
        while (end > a && glyphs[end - 1].ch == U' ') --end;  // trailing spaces take no room
        int maxSize = 0;
        for (size_t k = a; k < b; ++k) maxSize = std::max(maxSize, glyphs[k].size);
        for (size_t k = a; k < end; ++k) line.width += static_cast<float>(adv[k]);
        if (maxSize == 0) maxSize = s.fontSize;
        line.height = font ? font->LineHeight(maxSize) * s.lineSpacing : 0.0f;
        m_size.x = std::max(m_size.x, line.width);
        m_size.y += line.height;
        m_lines.push_back(line);
    }
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    Populate(text, settings);
    return m_size.x / (settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f);
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    Populate(text, settings);
    return m_size.y / (settings.scaleFactor > 0 ? settings.scaleFactor : 1.0f);
}

}  // namespace Engine
