#include "game/Languages/LanguageManager.h"

#include <cmath>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Utilities/CsvReader.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageSetting.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Languages {

LanguageManager::LanguageManager() {
    // The texts follow the branch: the settings reload them whenever the branch list is read.
    Settings::SettingManager::I()->SetLanguageReload([] { LanguageManager::I()->Reload(); });
}

std::string LanguageManager::GetMessage(std::string_view key) const {
    if (key.empty()) {
        Engine::Debug::LogWarning(
            "[Language] Just sent a null string to look up, please check everything goes correctly");
        return {};
    }
    if (const TextRow* row = FindRow(key)) {
        auto it = row->Texts.find(m_textLanguage);
        if (it != row->Texts.end() && !it->second.empty()) return it->second;
    }
    return std::string(key);
}

LanguageFontType LanguageManager::GetFontType(std::string_view key) const {
    const TextRow* row = FindRow(key);
    return row ? row->FontType : LanguageFontType::Default;
}

float LanguageManager::CalculateTweenTextTime(std::string_view key, float voiceLength) const {
    const TextRow* row = FindRow(key);
    float time = row && row->Time > 0 ? row->Time : voiceLength > 0 ? voiceLength : kDefaultTextTime;
    return time * TextSpeedScale;
}

const LanguageManager::TextRow* LanguageManager::FindRow(std::string_view key) const {
    if (auto it = m_codeRows.find(key); it != m_codeRows.end()) return &it->second;
    if (!m_isTableRead) ReadTable();
    auto it = m_rows.find(key);
    return it == m_rows.end() ? nullptr : &it->second;
}

void LanguageManager::SetRow(std::string key, TextRow row) {
    m_codeRows[std::move(key)] = std::move(row);
}

namespace {
// A time cell: 0 (the default) when blank or bad. A number that is not a time (infinite, not a
// number, below 0) would hold a text for ever or never; it is an error of the file's field.
float ReadSeconds(std::string_view cell, std::string_view key, std::string_view column) {
    std::string text(cell);
    if (text.find_first_not_of(" \t") == std::string::npos) return 0;
    try {
        size_t used = 0;
        float value = std::stof(text, &used);
        if (text.find_first_not_of(" \t", used) == std::string::npos) {
            if (std::isfinite(value) && value >= 0) return value;
            std::string file = Engine::ContentPack::PathOf(LanguageManager::kTextTableAddress);
            Engine::Debug::LogError(Engine::Format(
                "[Language] {0}: the {1} of \"{2}\" is not a time of 0 s or more: \"{3}\"; the default is "
                "used",
                file.empty() ? std::string(LanguageManager::kTextTableAddress) : file, column, key, cell));
            return 0;
        }
    } catch (const std::exception&) {
    }
    Engine::Debug::LogWarning(Engine::Format(
        "[Language] the text table's {0} of \"{1}\" is not a number: \"{2}\"", column, key, cell));
    return 0;
}
}  // namespace

// Header: Key, FontType, Time, Voice, then one column per language key. A bad cell is logged and
// keeps its default; a row without a key is skipped.
void LanguageManager::ReadTable() const {
    m_isTableRead = true;
    m_rows.clear();
    if (!Engine::Addressables::Exists(kTextTableAddress)) return;
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::TextAsset>(kTextTableAddress);
    std::shared_ptr<Engine::TextAsset> asset = handle.WaitForCompletion();
    if (!asset) {
        Engine::Addressables::Release(handle);
        return;
    }
    Basalt::CsvReader::Table rows = Basalt::CsvReader::Read(asset->text());
    Engine::Addressables::Release(handle);
    if (rows.size() == 0) {
        Engine::Debug::LogWarning("[Language] the text table is empty");
        return;
    }
    const auto header = rows[0];
    if (header.size() < 4 || header[0] != "Key" || header[1] != "FontType" || header[2] != "Time" ||
        header[3] != "Voice") {
        Engine::Debug::LogError(
            "[Language] the text table's header is not Key,FontType,Time,Voice,<languages>");
        return;
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        const auto row = rows[r];
        if (row.empty() || row[0].empty()) continue;
        const std::string key(row[0]);
        TextRow text;
        if (row.size() > 1 && !row[1].empty() && !Engine::EnumTryParse(row[1], text.FontType)) {
            Engine::Debug::LogWarning(Engine::Format(
                "[Language] the text table's font type of \"{0}\" is unknown: \"{1}\"", key, row[1]));
            text.FontType = LanguageFontType::Default;
        }
        if (row.size() > 2) text.Time = ReadSeconds(row[2], key, "Time");
        if (row.size() > 3) text.Voice = ReadSeconds(row[3], key, "Voice");
        for (size_t c = 4; c < header.size() && c < row.size(); ++c)
            text.Texts[std::string(header[c])] = std::string(row[c]);
        m_rows[key] = std::move(text);
    }
}

// Rows added by code stay; the table is read again on the next lookup.
void LanguageManager::Reload() {
    m_isTableRead = false;
}

namespace {
const LanguageSetting* Setting() {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    return game ? game->Language.get() : nullptr;
}
std::string DefaultLanguage() {
    const LanguageSetting* setting = Setting();
    return setting ? setting->DefaultLanguage : std::string("en");
}
}  // namespace

void LanguageManager::ChangeLanguageBySystem(std::string_view systemLanguage) {
    const LanguageSetting* setting = Setting();
    const LanguageEntry* entry = setting ? setting->FindBySystemLanguage(systemLanguage) : nullptr;
    ChangeLanguage(entry ? entry->Key : DefaultLanguage());
}

void LanguageManager::ChangeLanguage(std::string_view key) {
    std::string next = key.empty() ? DefaultLanguage() : std::string(key);
    if (next == m_textLanguage && !key.empty()) return;
    m_textLanguage = std::move(next);
    Engine::Debug::Log("[LanguageManager] text language " + m_textLanguage);
    Reload();
    Common::DeviceCacher::SaveLanguage(m_textLanguage);
    Utilities::DomainEvents::Raise(LanguageChangedEvent{m_textLanguage});
}

std::string LanguageManager::VoiceLanguage() const {
    const std::string& stored = Common::DeviceCacher::VoiceLanguage();
    if (!stored.empty()) return stored;
    const LanguageSetting* setting = Setting();
    const LanguageEntry* entry = setting ? setting->Find(m_textLanguage) : nullptr;
    return entry && !entry->VoiceLanguage.empty() ? entry->VoiceLanguage : m_textLanguage;
}

void LanguageManager::ChangeVoiceLanguage(std::string_view key) {
    if (key.empty() || key == VoiceLanguage()) return;
    Common::DeviceCacher::SaveVoiceLanguage(key);
    Utilities::DomainEvents::Raise(VoiceLanguageChangedEvent{std::string(key)});
}

}  // namespace Tarn::Languages
