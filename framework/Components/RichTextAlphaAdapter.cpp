/*
 * Watches a text label and writes its current alpha into the colour tags when text or colour
 * changes. Update remembers the text as read, before rewriting, so a rewrite that altered it
 * causes one more pass on the next frame; that pass yields the same string and the label then
 * settles.
 */
#include "framework/Components/RichTextAlphaAdapter.h"

#include <cstdint>
#include <cstdio>
#include <regex>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Basalt {

namespace {
const std::regex& Pattern() {
    static const std::regex pattern("(<color=\"?#[a-f0-9]{6})([a-f0-9]{2})?(\"?>)", std::regex::icase);
    return pattern;
}
}  // namespace

std::string RichTextAlphaAdapter::Rewrite(const std::string& text, float a) {
    // a x 255 cut to an integer, in lower-case hex, at least two digits.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<uint32_t>(static_cast<int32_t>(a * 255.0f)));
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), Pattern()), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(last, m[0].first);
        // Group 2, the old alpha, is left out: at a = 0.5 the hex is 7f (127.5 cut to 127), so
        // #ff0000 and #ff000080 both become #ff00007f.
        out += m[1].str();
        out += hex;
        out += m[3].str();
        last = m[0].second;
    }
    out.append(last, text.cend());
    return out;
}

void RichTextAlphaAdapter::Awake() {
    m_text = GetComponent<Engine::Text>();
}

void RichTextAlphaAdapter::Update() {
    Engine::Text* t = m_text.get();
    if (!t) return;
    // m_seen forces the first pass even if the label matches the fields' initial values.
    if (m_seen && t->text() == m_value && t->color() == m_colorValue) return;
    m_seen = true;
    m_value = t->text();
    m_colorValue = t->color();
    t->SetText(Rewrite(m_value, m_colorValue.a));
}

}  // namespace Basalt
