/*
 * Derives the bundle variant from the language manager's current text language and toggles that
 * language.
 */
#include "app/BundlesLanguage.h"

#include "game/Languages/LanguageManager.h"

namespace Tarn::App {

std::string BundleVariantFor(std::string_view language) {
    return language == "Japanese" ? "ja" : "en";
}

std::string CurrentTextLanguage() {
    return Tarn::Languages::LanguageManager::I()->Language();
}

void SwitchTextLanguage() {
    auto* languages = Tarn::Languages::LanguageManager::I();
    // Compares variants, so a third language counts as "en" and switches to Japanese.
    languages->SetLanguage(BundleVariantFor(languages->Language()) == "ja" ? "English" : "Japanese");
}

}  // namespace Tarn::App
