/*
 * Holds one language's texts and fonts in memory and answers lookups from them. Changes of the
 * text language end in LoadData, which finds the language's info in the settings, rebuilds the
 * display, order and font tables from its type setting and then raises LanguageEvent. GetMessage
 * and the other text lookups read these tables and the settings kept from that load. The voice
 * language has no copy here: it is read from DeviceCacher on each call and follows the text
 * language while none is stored.
 */
#include "game/Languages/LanguageManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Utilities/CsvReader.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/RandomKeyHelper.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Languages {

// Both callbacks fetch the singleton when they run and capture nothing, so they hold no pointer to
// this instance.
LanguageManager::LanguageManager() {
    // The texts follow the branch: the settings reload them whenever the branch list is read.
    Settings::SettingManager::I()->SetLanguageReload([] { LanguageManager::I()->Reload(); });
    Settings::RandomKeyHelper::SetTextKeySource(
        [](std::string_view text) { return LanguageManager::I()->GetTextKeys(text); });
    // Without a pack there is nothing to load yet; the settings' first read reloads.
    if (Engine::Addressables::Exists(Settings::SettingManager::SETTING_GAME)) LoadData(m_language, true);
}

std::shared_ptr<const LanguageSetting> LanguageManager::Setting() const {
    if (!Engine::Addressables::Exists(Settings::SettingManager::SETTING_GAME)) return nullptr;
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    return game ? game->Language : nullptr;
}

// The result points into the settings' own list, and the shared_ptr taken here is released on
// return. It is good only while the game settings keep that object, so use it at once instead of
// storing it.
const LanguageInfo* LanguageManager::GetLanguageInfo(std::string_view key) const {
    std::shared_ptr<const LanguageSetting> setting = Setting();
    return setting ? setting->Find(key) : nullptr;
}

std::string LanguageManager::GetTypeSettingPath(std::string_view path, std::string_view key) {
    return std::string(path) + "/" + std::string(key);
}

std::string LanguageManager::GetMessagePath(std::string_view path, std::string_view key,
                                            LanguageFontType type) {
    // Path "Lang", key "English" and type Paper give "Lang/English_Paper".
    return Engine::Format("{0}/{1}_{2}", path, key, Engine::EnumToString(type));
}

std::shared_ptr<LanguageTypeSetting> LanguageManager::LoadMessageAsset(std::string_view key) const {
    const LanguageInfo* info = GetLanguageInfo(key);
    if (!info) return nullptr;
    return Engine::Resources::Load<LanguageTypeSetting>(GetTypeSettingPath(info->Path, key));
}

void LanguageManager::LoadData(const std::string& key, bool isReload) {
    // Without isReload, tables that already hold texts are left as they are.
    if (!m_displays.empty() && !isReload) return;
    std::shared_ptr<const LanguageSetting> setting = Setting();
    const LanguageInfo* info = setting ? setting->Find(key) : nullptr;
    if (!info) {
        // The texts already shown stay: a missing info must not blank the game.
        Engine::Debug::LogError(Engine::Format("[LanguageManager] no language info for \"{0}\"", key));
        return;
    }
    // The old texts go only once the info is found. If the type setting then fails to load, the
    // tables stay empty: HasTexts gives false and GetMessage returns the keys themselves.
    m_displays.clear();
    m_keyOrder.clear();
    const std::string path = GetTypeSettingPath(info->Path, key);
    std::shared_ptr<LanguageTypeSetting> types = Engine::Resources::Load<LanguageTypeSetting>(path);
    if (!types) {
        Engine::Debug::Log(Engine::Format("[LanguageManager] no type setting at {0}", path));
        return;
    }
    // Kept so that lookups use the replacements and text speed of the settings the texts came
    // from. Being non-null also tells ChangeLanguage that a load got this far.
    m_setting = setting;
    m_default = setting->DefaultLanguage;
    m_displayName = info->DisplayName;
    const StringMap<float> times = LanguageAssetLoader::FormatData_TextSetting(setting->TextSetting.get());
    for (const LanguageTypeInfo& typeInfo : types->Infos) {
        if (!typeInfo.Message) continue;
        const Basalt::CsvReader::Table rows = Basalt::CsvReader::Read(typeInfo.Message->text());
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto row = rows[r];
            if (row.size() < 2) {
                Engine::Debug::LogWarning(Engine::Format("[LanguageManager] 資料有誤: {0}",
                                                         row.empty() ? std::string_view() : row[0]));
                continue;
            }
            std::string rowKey(row[0]);
            // All font types share one set of keys: a key found in two tables keeps the row, and
            // so the font type, of the table listed first.
            if (m_displays.contains(rowKey)) {
                Engine::Debug::LogWarning(Engine::Format("[LanguageManager] Key重複: {0}", rowKey));
                continue;
            }
            auto time = times.find(rowKey);
            m_displays.emplace(rowKey, LanguageDisplay{std::string(row[1]), typeInfo.Type,
                                                       time == times.end() ? TIME_TEXT_SHOW : time->second});
            // The map has no order of its own; this list keeps the load order for GetTextKeys. The
            // move comes last because the lookup and the emplace above still need rowKey.
            m_keyOrder.push_back(std::move(rowKey));
        }
    }
    m_fonts.clear();
    // Types without a message table still supply their font, so none is skipped here. A type
    // listed twice keeps its first font.
    for (const LanguageTypeInfo& typeInfo : types->Infos)
        if (!m_fonts.emplace(typeInfo.Type, typeInfo.Font).second)
            Engine::Debug::LogError(Engine::Format("[LanguageManager] {0}: the font type {1} is listed twice",
                                                   path, Engine::EnumToString(typeInfo.Type)));
    // Released before the unload, which could not drop an asset still held here. The texts and
    // fonts that lookups need are already copied into the tables.
    types.reset();
    Engine::Resources::UnloadUnusedAssets();
    // Raised last, so that labels refreshing on it find the new texts and fonts in place.
    Utilities::DomainEvents::Raise(std::make_shared<LanguageEvent>());
}

std::string LanguageManager::GetMessage(std::string_view key) const {
    if (key.empty()) {
        Engine::Debug::LogWarning(
            "[Language] Just sent a null string to look up, please check everything goes correctly");
        return {};
    }
    auto it = m_displays.find(key);
    if (it == m_displays.end()) {
        Engine::Debug::Log("[LanguageManager] 在" + m_language + " 中找不到 " + std::string(key));
        return std::string(key);
    }
    const LanguageDisplay& display = it->second;
    std::string text = display.Message;
    // Texts of type Unknown are returned as the table has them, even if a rule lists that type.
    if (display.Type == LanguageFontType::Unknown || !m_setting) return text;
    for (const LanguageReplaceInfo& rule : m_setting->Replaces) {
        // An empty From would match at every position and the loop below would not end.
        if (rule.From.empty()) continue;
        bool listed = false;
        for (LanguageFontType type : rule.FontTypes) listed = listed || type == display.Type;
        if (!listed) continue;
        // The search goes on behind the inserted text, so a rule does not work on its own output:
        // From "a" and To "aa" turn "aba" into "aabaa" and stop. Rules further down the list do
        // see the changed text, so their order matters.
        for (size_t at = text.find(rule.From); at != std::string::npos; at = text.find(rule.From, at)) {
            text.replace(at, rule.From.size(), rule.To);
            at += rule.To.size();
        }
    }
    return text;
}

bool LanguageManager::IsContainsKey(std::string_view key) const {
    return m_displays.contains(key);
}

LanguageFontType LanguageManager::GetFontType(std::string_view key) const {
    auto it = m_displays.find(key);
    return it == m_displays.end() ? LanguageFontType::Default : it->second.Type;
}

// The pointer reaches into m_fonts and is good until the next load clears that table.
const LanguageFont* LanguageManager::GetFont(LanguageFontType type) const {
    auto it = m_fonts.find(type);
    return it == m_fonts.end() ? nullptr : &it->second;
}

// Returns the font by value because the type setting it comes from is released on return. Each
// call asks for that setting anew, and the loaded texts and fonts are not touched.
std::optional<LanguageFont> LanguageManager::GetFontByLanguage(std::string_view langKey,
                                                               LanguageFontType type) const {
    std::shared_ptr<LanguageTypeSetting> types = LoadMessageAsset(langKey);
    if (types)
        for (const LanguageTypeInfo& info : types->Infos)
            if (info.Type == type) return info.Font;
    Engine::Debug::LogError(Engine::Format("[LanguageManager] the language \"{0}\" has no font of type {1}",
                                           langKey, Engine::EnumToString(type)));
    return std::nullopt;
}

// A stored time of 4 s at a SpeedPercent of 150 gives 6 s, whatever the voice length.
float LanguageManager::CalculateTweenTextTime(std::string_view key, float voiceTime) const {
    auto it = m_displays.find(key);
    const char* source = "[預設值] {0} 播放 {1}s x {2}%";
    float base = TIME_TEXT_SHOW;
    if (it != m_displays.end() && it->second.Time > 0) {
        base = it->second.Time;
        source = "[表單設定] {0} 播放 {1}s x {2}%";
    } else if (voiceTime > 0) {
        base = voiceTime;
        source = "[音檔長度] {0} 播放 {1}s x {2}%";
    }
    const LanguageTextTime time = m_setting ? m_setting->TextTime : LanguageTextTime();
    if (time.IsDebug) Engine::Debug::Log(Engine::Format(source, key, base, time.SpeedPercent));
    // Worked out in double and clamped before the cast: a negative percentage gives 0, and a
    // product too large for a float gives the largest float, where the bare cast would be
    // undefined.
    const double scaled = static_cast<double>(base) * time.SpeedPercent / 100.0;
    return static_cast<float>(
        std::clamp(scaled, 0.0, static_cast<double>(std::numeric_limits<float>::max())));
}

void LanguageManager::SetLanguage(std::string key) {
    m_language = std::move(key);
    LoadData(m_language, true);
}

void LanguageManager::Reload() {
    LoadData(m_language, true);
}

void LanguageManager::ChangeLanguageBySystem(std::string_view systemLanguage) {
    std::shared_ptr<const LanguageSetting> setting = Setting();
    const LanguageInfo* info = setting ? setting->FindBySystemLanguage(systemLanguage) : nullptr;
    // Until a load has read the settings' own default, m_default is "English".
    ChangeLanguage(info ? info->Key : m_default);
}

void LanguageManager::ChangeLanguage(std::string_view requested) {
    // A copy: the key may be the stored choice itself, which storing the new one replaces.
    const std::string key(requested);
    // The current key changes nothing, once a load has happened: a manager made before the
    // settings could be read still has its first language to load.
    if (key == m_language && m_setting) return;
    m_language = key.empty() ? m_default : std::string(key);
    Common::DeviceCacher::SaveLanguage(key);
    LoadData(m_language, true);
    Utilities::DomainEvents::Raise(LanguageChangedEvent{key});
}

// ChangeLanguage stores a key even when no info names it, so unknown keys are sorted out here
// first. An empty key may pass, since ChangeLanguage loads the default for it.
void LanguageManager::ChangeStoredLanguage(std::string_view key) {
    if (key.empty() || GetLanguageInfo(key)) {
        ChangeLanguage(key);
        return;
    }
    Engine::Debug::Log(Engine::Format(
        "[LanguageManager] the stored text language \"{0}\" is not configured; {1} is used", key, m_default));
    const std::string fallback = m_default;
    // Stored here as well, because ChangeLanguage returns early without storing when the default
    // is already the loaded language.
    Common::DeviceCacher::SaveLanguage(fallback);
    ChangeLanguage(fallback);
}

std::string LanguageManager::VoiceLanguage() const {
    const std::string& stored = Common::DeviceCacher::VoiceLanguage();
    if (!stored.empty()) {
        std::shared_ptr<const LanguageSetting> setting = Setting();
        // Without settings there is nothing to check the key against, so the stored one is
        // returned as it is.
        if (!setting || setting->Find(stored)) return stored;
        Engine::Debug::Log(Engine::Format(
            "[LanguageManager] the stored voice language \"{0}\" is not configured; {1} is used", stored,
            m_default));
        return m_default;
    }
    // Depends on the text language of the moment: while no voice is stored, changing the texts
    // from English to Japanese changes the voice too, without a VoiceLanguageChangedEvent.
    return m_language == "Japanese" ? std::string("Japanese") : std::string("English");
}

// Stores the key as given, without the default for an empty key and the event that
// ChangeVoiceLanguage adds.
void LanguageManager::SetVoiceLanguage(std::string_view key) {
    Common::DeviceCacher::SaveVoiceLanguage(key);
}

std::string LanguageManager::VoiceLanguageDisplayName() const {
    const LanguageInfo* info = GetLanguageInfo(VoiceLanguage());
    if (!info) return {};
    if (info->DisplayName == "繁體中文" || info->DisplayName == "簡體中文") return "中文";
    return info->DisplayName;
}

void LanguageManager::ChangeVoiceLanguageBySystem(std::string_view systemLanguage) {
    std::shared_ptr<const LanguageSetting> setting = Setting();
    const LanguageInfo* info = setting ? setting->FindBySystemLanguage(systemLanguage) : nullptr;
    ChangeVoiceLanguage(info ? info->Key : m_default);
}

void LanguageManager::ChangeVoiceLanguage(std::string_view key) {
    // Compares with the language in effect, not the stored one: with English texts and no stored
    // voice, choosing "English" stores nothing, and the voice goes on following the texts.
    if (key == VoiceLanguage()) return;
    const std::string stored = key.empty() ? m_default : std::string(key);
    Common::DeviceCacher::SaveVoiceLanguage(stored);
    Utilities::DomainEvents::Raise(VoiceLanguageChangedEvent{stored});
}

// The match is case-sensitive and may fall anywhere in the key; an empty fragment matches every
// key, just as none does.
std::vector<std::string> LanguageManager::GetTextKeys(std::optional<std::string_view> fragment) const {
    if (!fragment) return m_keyOrder;
    std::vector<std::string> keys;
    for (const std::string& key : m_keyOrder)
        if (key.find(*fragment) != std::string::npos) keys.push_back(key);
    return keys;
}

}  // namespace Tarn::Languages
