#pragma once
// The text and voice languages of the game.
// Minimal for now: an empty settings asset; the work on its area adds the fields.
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Languages {

class LanguageSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "LanguageSetting"; }

    static void Reflect(Engine::TypeBuilder<LanguageSetting>& t);
};

inline const Engine::AutoRegister<LanguageSetting> kLanguageSettingType;

}  // namespace Tarn::Languages
