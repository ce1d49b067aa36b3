#include "game/Languages/LanguageManager.h"

#include "engine/core/Debug.h"
#include "game/Settings/SettingManager.h"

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

}  // namespace Tarn::Languages
