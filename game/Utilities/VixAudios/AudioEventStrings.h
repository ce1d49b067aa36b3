#pragma once
// The names of the item audio moments the flow's audio instructions listen for.
#include <string>
#include <string_view>

namespace Tarn::Utilities::AudioEventStrings {

inline constexpr std::string_view k_flowStart = "Start";
inline constexpr std::string_view k_flowEnd = "End";
inline constexpr std::string_view k_getItemPrefix = "Get_";
inline constexpr std::string_view k_useItemPrefix = "Use_";

inline std::string GetGetItemEventStr(std::string_view itemKey) {
    return std::string(k_getItemPrefix) + std::string(itemKey);
}
inline std::string GetUseItemEventStr(std::string_view itemKey) {
    return std::string(k_useItemPrefix) + std::string(itemKey);
}

}  // namespace Tarn::Utilities::AudioEventStrings
