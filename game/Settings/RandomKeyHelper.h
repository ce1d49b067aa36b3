#pragma once
// Picks one of the numbered variants of a message key: every text key that contains the given
// key, chosen uniformly; the key itself when there is none.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::Settings::RandomKeyHelper {

// Every text key of the current language that contains the text; the language manager installs
// it. Without one no key matches.
using TextKeySource = std::function<std::vector<std::string>(std::string_view text)>;
void SetTextKeySource(TextKeySource source);

std::string GetRandomKey(std::string_view key);

}  // namespace Tarn::Settings::RandomKeyHelper
