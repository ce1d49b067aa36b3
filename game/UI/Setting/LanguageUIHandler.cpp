/*
 * Reads and sets the game's text language through LanguageManager, giving the base picker its two
 * language hooks.
 */
#include "game/UI/Setting/LanguageUIHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::UI {

std::string LanguageUIHandler::GetLanguageKey() const {
    return Languages::LanguageManager::I()->Language();
}

void LanguageUIHandler::ChangeLanguage(const std::string& languageKey) {
    Languages::LanguageManager* languages = Languages::LanguageManager::I();
    // Pressing the current language again ends here, with no log line and no change request.
    if (languageKey == languages->Language()) return;
    Engine::Debug::Log(Engine::Format("[Settings] text language: {0}", languageKey));
    languages->ChangeLanguage(languageKey);
}

}  // namespace Tarn::UI
