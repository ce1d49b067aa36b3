#pragma once
// The names of the item audio moments the flow's audio instructions listen for.
#include <string>
#include <string_view>

namespace Tarn::Utilities::AudioEventStrings {

inline std::string GetGetItemEventStr(std::string_view itemKey) {
    return "Get_" + std::string(itemKey);
}
inline std::string GetUseItemEventStr(std::string_view itemKey) {
    return "Use_" + std::string(itemKey);
}

}  // namespace Tarn::Utilities::AudioEventStrings
