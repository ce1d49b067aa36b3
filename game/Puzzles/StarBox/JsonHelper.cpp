/*
 * Compares JSON texts as parsed trees and writes integer rows compactly, for example
 * [[1,2],[3,4]].
 */
#include "game/Puzzles/StarBox/JsonHelper.h"

#include <nlohmann/json.hpp>

namespace Tarn::Puzzles::StarBox::JsonHelper {

bool JsonEqual(std::string_view a, std::string_view b) {
    // With exceptions turned off, bad text gives a discarded value that is tested below.
    nlohmann::json left = nlohmann::json::parse(a, nullptr, false);
    nlohmann::json right = nlohmann::json::parse(b, nullptr, false);
    if (left.is_discarded() || right.is_discarded()) return false;
    return left == right;
}

std::string Serialize(const std::vector<std::vector<int>>& rows) {
    return nlohmann::json(rows).dump();
}

}  // namespace Tarn::Puzzles::StarBox::JsonHelper
