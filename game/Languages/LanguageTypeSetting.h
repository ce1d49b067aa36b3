#pragma once
// One language's tables and fonts: a message table and a font per font type. Kept in the
// resources folder under the language info's Path, named after the language key.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/TextAsset.h"
#include "engine/reflection/ObjectCodecs.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Material.h"
#include "engine/ui/Font.h"
#include "game/Languages/LanguageFontType.h"

namespace Tarn::Languages {

// A font of the labels and its two looks: the plain material and the shadowed one.
struct LanguageFont {
    std::shared_ptr<Engine::Font> FontAsset;
    std::shared_ptr<Engine::Material> Material;
    std::shared_ptr<Engine::Material> Shadow;

    static void Reflect(Engine::TypeBuilder<LanguageFont>& t);
};

struct LanguageTypeInfo {
    LanguageFontType Type = LanguageFontType::Unknown;
    // Headerless rows of key and text.
    std::shared_ptr<Engine::TextAsset> Message;
    LanguageFont Font;

    static void Reflect(Engine::TypeBuilder<LanguageTypeInfo>& t);
};

class LanguageTypeSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "LanguageTypeSetting"; }

    std::vector<LanguageTypeInfo> Infos;

    static void Reflect(Engine::TypeBuilder<LanguageTypeSetting>& t);
};

inline const Engine::AutoRegister<LanguageTypeSetting> kLanguageTypeSettingType;

// A loaded text: its message, the font type of its table and its display seconds.
struct LanguageDisplay {
    std::string Message;
    LanguageFontType Type = LanguageFontType::Default;
    float Time = 3.0f;
};

}  // namespace Tarn::Languages
