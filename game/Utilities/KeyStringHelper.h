#pragma once
// The key nearest to a target among the keys of some elements.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "game/Utilities/VixStringHelper.h"

namespace Tarn::KeyStringHelper {

// The key of the element nearest to `target` (the first of equals), or "" when it does not
// contain `contains`. An empty array has no nearest key: "" without calling `keyGetter`.
template <class T, class KeyGetter>
std::string GetNearestKey(std::string_view target, const std::vector<T>& arr, KeyGetter keyGetter,
                          std::string_view contains = "") {
    if (arr.empty()) return {};
    const T* best = nullptr;
    int bestDistance = INT_MAX;
    for (const auto& e : arr) {
        const int dist =
            VixStringHelper::GetDamerauLevenshteinDistance(target, std::string_view(keyGetter(e)));
        if (dist < bestDistance) {
            best = &e;
            bestDistance = dist;
        }
    }
    std::string key(keyGetter(*best));
    if (contains.empty() || key.find(contains) != std::string::npos) return key;
    return {};
}

}  // namespace Tarn::KeyStringHelper
