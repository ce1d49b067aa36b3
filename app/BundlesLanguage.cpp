#include "app/BundlesLanguage.h"

#include "game/Languages/LanguageManager.h"

namespace Tarn::App {

std::string BundleVariantFor(std::string_view language) {
    return language == "Japanese" || language == "ja" ? "ja" : "en";
}

std::string CurrentTextLanguage() {
    return Tarn::Languages::LanguageManager::I()->TextLanguage();
}

void SwitchTextLanguage() {
    auto* languages = Tarn::Languages::LanguageManager::I();
    languages->SetTextLanguage(BundleVariantFor(languages->TextLanguage()) == "ja" ? "English" : "Japanese");
}

}  // namespace Tarn::App
