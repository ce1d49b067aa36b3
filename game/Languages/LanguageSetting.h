#pragma once
// The text and voice languages of the game: one entry per text language with the device
// languages that choose it and the voice that goes with it, and the default entry.
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Languages {

struct LanguageEntry {
    std::string Key;
    // Device languages ("English", "ChineseTraditional") that pick this entry.
    std::vector<std::string> SystemLanguages;
    // The voice set spoken with these texts.
    std::string VoiceLanguage;

    static void Reflect(Engine::TypeBuilder<LanguageEntry>& t);
};

class LanguageSetting : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "LanguageSetting"; }

    std::string DefaultLanguage = "en";
    std::vector<LanguageEntry> Languages;

    // The first entry listing the device language; null when none does.
    const LanguageEntry* FindBySystemLanguage(std::string_view systemLanguage) const;
    const LanguageEntry* Find(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<LanguageSetting>& t);
};

inline const Engine::AutoRegister<LanguageSetting> kLanguageSettingType;

}  // namespace Tarn::Languages
