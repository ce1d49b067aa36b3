#pragma once
// Authoring data: the characters each font must contain (for subsetting the fonts); not read by
// the game. Also the markers of fields that hold text keys, for the authoring tools.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/Font.h"

namespace Tarn::Languages {

struct FontInfo {
    std::shared_ptr<Engine::Font> FontAsset;
    std::vector<std::shared_ptr<Engine::TextAsset>> Files;
    std::vector<std::string> Strings;

    static void Reflect(Engine::TypeBuilder<FontInfo>& t) {
        t.Field("FontAsset", &FontInfo::FontAsset);
        t.Field("Files", &FontInfo::Files);
        t.Field("Strings", &FontInfo::Strings);
    }
};

class FontSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "FontSetting"; }
    std::vector<FontInfo> Infos;

    static void Reflect(Engine::TypeBuilder<FontSetting>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("Infos", &FontSetting::Infos);
    }
};

inline const Engine::AutoRegister<FontSetting> kFontSettingType;

// t.Field("Key", &X::Key).Attribute(LanguageKeySelectorAttribute{}): a text key field.
struct LanguageKeySelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};
// A text key field of a puzzle's texts.
struct LanguagePuzzleSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Tarn::Languages
