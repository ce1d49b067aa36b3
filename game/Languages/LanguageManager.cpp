#include "game/Languages/LanguageManager.h"

#include "engine/core/Debug.h"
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
        Engine::Debug::LogWarning("[LanguageManager] GetMessage with an empty key.");
        return {};
    }
    return std::string(key);
}

void LanguageManager::Reload() {}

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
