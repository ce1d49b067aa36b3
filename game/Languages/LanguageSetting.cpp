/*
 * Finds a language by its key or by the device language, and registers the settings' fields by
 * name. FindBySystemLanguage asks each info's GetKey in list order, so the order of Infos decides
 * between two that list the same device language. Both lookups return pointers into Infos; after
 * Sort or another change to the list they may no longer point at the same info.
 */
#include "game/Languages/LanguageSetting.h"

#include <algorithm>

namespace Tarn::Languages {

// An empty result means that this info does not list the language. The comparison is exact:
// "english" does not match "English".
std::string LanguageInfo::GetKey(std::string_view systemLanguage) const {
    return std::find(Languages.begin(), Languages.end(), systemLanguage) != Languages.end() ? Key
                                                                                            : std::string();
}

void LanguageInfo::Reflect(Engine::TypeBuilder<LanguageInfo>& t) {
    t.Field("Key", &LanguageInfo::Key);
    t.Field("Languages", &LanguageInfo::Languages);
    t.Field("Voice", &LanguageInfo::Voice);
    t.Field("Path", &LanguageInfo::Path);
    t.Field("RelateSheetName", &LanguageInfo::RelateSheetName);
    t.Field("DisplayName", &LanguageInfo::DisplayName);
}

void LanguageReplaceInfo::Reflect(Engine::TypeBuilder<LanguageReplaceInfo>& t) {
    t.Field("From", &LanguageReplaceInfo::From);
    t.Field("To", &LanguageReplaceInfo::To);
    t.Field("FontTypes", &LanguageReplaceInfo::FontTypes);
}

void LanguageTextTime::Reflect(Engine::TypeBuilder<LanguageTextTime>& t) {
    t.Field("SpeedPercent", &LanguageTextTime::SpeedPercent);
    t.Field("MinPercent", &LanguageTextTime::MinPercent);
    t.Field("MaxPercent", &LanguageTextTime::MaxPercent);
    t.Field("IsDebug", &LanguageTextTime::IsDebug);
}

// One entry per info in list order, duplicates and empty keys included.
std::vector<std::string> LanguageSetting::AllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(Infos.size());
    for (const auto& info : Infos) keys.push_back(info.Key);
    return keys;
}

// Stable, so infos with equal keys keep their order and Find still picks the same one. Where infos
// of different keys list one device language, sorting can change which of them is found.
void LanguageSetting::Sort() {
    std::stable_sort(Infos.begin(), Infos.end(),
                     [](const LanguageInfo& a, const LanguageInfo& b) { return a.Key < b.Key; });
}

const LanguageInfo* LanguageSetting::Find(std::string_view key) const {
    for (const auto& info : Infos)
        if (info.Key == key) return &info;
    return nullptr;
}

const LanguageInfo* LanguageSetting::FindBySystemLanguage(std::string_view systemLanguage) const {
    // An info with an empty Key is passed over even if it lists the language, as its GetKey result
    // is empty either way.
    for (const auto& info : Infos)
        if (!info.GetKey(systemLanguage).empty()) return &info;
    return nullptr;
}

void LanguageSetting::Reflect(Engine::TypeBuilder<LanguageSetting>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("SpreadsheetID", &LanguageSetting::SpreadsheetID);
    t.Field("TextSettingSheetName", &LanguageSetting::TextSettingSheetName);
    t.Field("FontTypeSettingSheetName", &LanguageSetting::FontTypeSettingSheetName);
    t.Field("TranslateSheetName", &LanguageSetting::TranslateSheetName);
    t.Field("FontTypeSetting", &LanguageSetting::FontTypeSetting);
    t.Field("CommonCharacters", &LanguageSetting::CommonCharacters);
    t.Field("DefaultLanguage", &LanguageSetting::DefaultLanguage);
    t.Field("TextSetting", &LanguageSetting::TextSetting);
    t.Field("Infos", &LanguageSetting::Infos);
    t.Field("Replaces", &LanguageSetting::Replaces);
    t.Field("TextTime", &LanguageSetting::TextTime);
}

}  // namespace Tarn::Languages
