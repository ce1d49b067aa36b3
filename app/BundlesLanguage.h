#pragma once
// Where the bundles run meets the text language: which "ui" variant a language reads, and the
// switch between the two languages the demo bundles carry.
#include <string>
#include <string_view>

namespace Tarn::App {

// "Japanese" reads "ja"; every other language reads "en".
std::string BundleVariantFor(std::string_view language);
// The current text language's key.
std::string CurrentTextLanguage();
// English <-> Japanese.
void SwitchTextLanguage();

}  // namespace Tarn::App
