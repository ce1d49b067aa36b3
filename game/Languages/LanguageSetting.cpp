#include "game/Languages/LanguageSetting.h"

#include <algorithm>

namespace Tarn::Languages {

void LanguageEntry::Reflect(Engine::TypeBuilder<LanguageEntry>& t) {
    t.Field("Key", &LanguageEntry::Key);
    t.Field("SystemLanguages", &LanguageEntry::SystemLanguages);
    t.Field("VoiceLanguage", &LanguageEntry::VoiceLanguage);
}

const LanguageEntry* LanguageSetting::FindBySystemLanguage(std::string_view systemLanguage) const {
    for (const auto& entry : Languages)
        if (std::find(entry.SystemLanguages.begin(), entry.SystemLanguages.end(), systemLanguage) !=
            entry.SystemLanguages.end())
            return &entry;
    return nullptr;
}

const LanguageEntry* LanguageSetting::Find(std::string_view key) const {
    for (const auto& entry : Languages)
        if (entry.Key == key) return &entry;
    return nullptr;
}

void LanguageSetting::Reflect(Engine::TypeBuilder<LanguageSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("DefaultLanguage", &LanguageSetting::DefaultLanguage);
    t.Field("Languages", &LanguageSetting::Languages);
}

}  // namespace Tarn::Languages
