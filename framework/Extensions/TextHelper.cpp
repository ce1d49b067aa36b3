#include "framework/Extensions/TextHelper.h"

#include <cmath>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace TextHelper {

namespace {
void Require(Engine::Text* text) {
    if (!text) throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
}

int Advance(const Engine::Font* font, char32_t c, const Engine::Text* text) {
    if (!font) return 0;
    Engine::CharacterInfo info;
    font->GetCharacterInfo(c, info, text->fontSize(), text->fontStyle());
    return info.advance;
}

int LinesThatFit(const Engine::Text* text) {
    if (text->fontSize() <= 0) return 0;
    return static_cast<int>(
        std::floor(text->rectTransform()->rect().height / static_cast<float>(text->fontSize())));
}
}  // namespace

bool IsLongerThanWidth(Engine::Text* text, const std::string& str) {
    Require(text);
    auto font = text->font();
    if (font) font->RequestCharactersInTexture(str, text->fontSize(), text->fontStyle());
    float sum = 0;
    for (char32_t c : Engine::Utf8::Decode(str)) sum += static_cast<float>(Advance(font.get(), c, text));
    float width = text->rectTransform()->rect().width;
    return sum > static_cast<float>(LinesThatFit(text)) * width;
}

void CutoffLatterWith(Engine::Text* text, const std::string& str, const std::string& replaceSuffix,
                      float maxWidth) {
    Require(text);
    text->SetText("");
    if (auto font = text->font())
        font->RequestCharactersInTexture(str + replaceSuffix, text->fontSize(), text->fontStyle());
    text->SetText("");
    Engine::TextGenerator& generator = text->cachedTextGeneratorForLayout();
    Engine::TextGenerationSettings settings = text->GetGenerationSettings(Engine::Vector2::zero());
    text->SetText(replaceSuffix);
    float suffixWidth = generator.GetPreferredWidth(text->text(), settings);

    std::u32string chars = Engine::Utf8::Decode(str);
    std::vector<float> widths;
    bool overflow = false;
    for (size_t k = 0; k <= chars.size(); ++k) {
        text->SetText(Engine::Utf8::Encode(chars.substr(0, k)));
        float w = generator.GetPreferredWidth(text->text(), settings);
        widths.push_back(w);
        if (w > maxWidth) {
            overflow = true;
            break;
        }
    }
    if (!overflow) {
        text->SetText(str);
        return;
    }
    size_t keep = 0;
    for (size_t k = widths.size(); k-- > 0;)
        if (widths[k] + suffixWidth <= maxWidth) {
            keep = k;
            break;
        }
    text->SetText(Engine::Utf8::Encode(chars.substr(0, keep)) + replaceSuffix);
}

void ReplaceLongTextWith(Engine::Text* text, const std::string& str, const std::string& replaceSuffix) {
    Require(text);
    text->SetText("");
    auto font = text->font();
    if (font) font->RequestCharactersInTexture(str, text->fontSize(), text->fontStyle());
    const int lines = LinesThatFit(text);
    const float width = text->rectTransform()->rect().width;
    std::u32string chars = Engine::Utf8::Decode(str);
    const long suffixLength = static_cast<long>(Engine::Utf8::Decode(replaceSuffix).size());

    long lastNonSpace = -1;
    for (long i = static_cast<long>(chars.size()) - 1; i >= 0; --i)
        if (chars[i] != U' ') {
            lastNonSpace = i;
            break;
        }
    if (lastNonSpace < 0) {
        text->SetText(str);
        return;
    }

    int lineCount = 1;
    float sum = 0;
    std::vector<long> wordEnds;
    std::u32string shown;
    long misfit = -1;
    for (long i = 0; i < static_cast<long>(chars.size()); ++i) {
        float height = text->preferredHeight();
        int advance = Advance(font.get(), chars[i], text);
        if (i > 0 && chars[i] == U' ' && chars[i - 1] != U' ') wordEnds.push_back(i);
        shown.push_back(chars[i]);
        text->SetText(Engine::Utf8::Encode(shown));
        if (text->preferredHeight() != height) ++lineCount;
        sum += static_cast<float>(advance);
        if (lineCount > lines || sum > static_cast<float>(lines) * width) {
            misfit = i;
            break;
        }
    }
    if (misfit < 0 || misfit > lastNonSpace) {
        text->SetText(str);
        return;
    }
    long cut = -1;
    for (auto it = wordEnds.rbegin(); it != wordEnds.rend(); ++it)
        if (*it + suffixLength < misfit) {
            cut = *it;
            break;
        }
    if (cut < 0) cut = std::max(0L, misfit - suffixLength - 1);
    text->SetText(Engine::Utf8::Encode(chars.substr(0, static_cast<size_t>(cut))) + replaceSuffix);
}

}  // namespace TextHelper
