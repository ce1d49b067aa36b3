#pragma once
// Readers of the language tables' text assets.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/TextAsset.h"

namespace Tarn::Languages {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

namespace LanguageAssetLoader {

// Key -> display seconds. Rows of fewer than two fields, or whose seconds do not parse as a
// finite number, are skipped; the first accepted row of a key wins. A null asset gives none.
StringMap<float> FormatData_TextSetting(const Engine::TextAsset* asset);
StringMap<float> FormatData_TextSetting(std::string_view text);

}  // namespace LanguageAssetLoader

}  // namespace Tarn::Languages
