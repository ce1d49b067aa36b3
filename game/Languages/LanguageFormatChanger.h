#pragma once
// Per-language size and spacing of the object's label.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Languages {

struct LanguageFormat {
    float FontSize = 36;
    bool AutoSize = false;
    float AutoSizeMin = 18;
    float AutoSizeMax = 72;
    float CharacterSpacing = 0;
    float WordSpacing = 0;
    float LineSpacing = 0;
    float ParagraphSpacing = 0;

    static void Reflect(Engine::TypeBuilder<LanguageFormat>& t);
};

struct LanguageFormatInfo {
    std::string Key;  // language key
    LanguageFormat Format;

    static void Reflect(Engine::TypeBuilder<LanguageFormatInfo>& t);
};

class LanguageFormatChanger : public Engine::MonoBehaviour {
public:
    std::vector<LanguageFormatInfo> m_infos;

    // The first format of the language onto the label; nothing without one. Line spacing is
    // extra space like the others: the label's line height is scaled by 1 + LineSpacing / 100.
    void LoadFormat(std::string_view languageKey);

    static void Reflect(Engine::TypeBuilder<LanguageFormatChanger>& t);
};

}  // namespace Tarn::Languages
