/*
 * Measures edit distance between strings and uses it to pick the closest entry of a list. Both
 * distance functions share one table-filling routine, with adjacent swaps switched on for the
 * Damerau form. The lookups rank by that form, while the removal functions cut substrings by raw
 * bytes.
 */
#include "game/Utilities/VixStringHelper.h"

#include <algorithm>
#include <climits>

#include "engine/core/Exceptions.h"
#include "engine/text/Utf16.h"

namespace Tarn::VixStringHelper {
namespace {
int Distance(std::string_view s8, std::string_view t8, bool transpositions) {
    const std::u16string s = Engine::Utf16::FromUtf8(s8), t = Engine::Utf16::FromUtf8(t8);
    const size_t n = s.size(), m = t.size();
    // d[i][j] is the cost of turning the first i units of s into the first j units of t. Row 0 is
    // pure insertion, column 0 pure deletion.
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    for (size_t i = 0; i <= n; ++i) d[i][0] = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) d[0][j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            const int cost = s[i - 1] == t[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            // A swap builds on the cell two back in both directions: "ab" to "ba" costs d[0][0] +
            // 1 = 1, where plain edits need 2.
            if (transpositions && i > 1 && j > 1 && s[i - 1] == t[j - 2] && s[i - 2] == t[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + cost);
        }
    }
    return d[n][m];
}
}  // namespace

int LevenshteinDistance(std::string_view s, std::string_view t) {
    if (s.empty()) return static_cast<int>(Engine::Utf16::Length(t));
    if (t.empty()) return static_cast<int>(Engine::Utf16::Length(s));
    return Distance(s, t, false);
}

int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t) {
    return Distance(s, t, true);
}

std::string GetNearestStr(const std::vector<std::string>& arr, std::string_view target) {
    std::string best;
    int bestDistance = INT_MAX;
    for (const auto& e : arr) {
        const int d = GetDamerauLevenshteinDistance(e, target);
        if (d < bestDistance) {
            best = e;
            bestDistance = d;
        }
    }
    return best;
}

std::string GetContainStr(const std::vector<std::string>& arr, std::string_view target) {
    std::vector<std::string> containing;
    for (const auto& e : arr)
        if (e.find(target) != std::string::npos) containing.push_back(e);
    // An empty target is found in every element, so the shortest element wins.
    return GetNearestStr(containing.empty() ? arr : containing, target);
}

std::string GetPostFixStr(std::string_view str, std::string_view prefix) {
    if (prefix.empty())
        throw Engine::ArgumentException("String cannot be of zero length. (Parameter 'oldValue')");
    std::string out;
    size_t start = 0;
    // The search resumes after each hit and the joined result is not scanned again: cutting "ab"
    // from "aabb" leaves "ab".
    for (size_t at; (at = str.find(prefix, start)) != std::string_view::npos; start = at + prefix.size())
        out.append(str.substr(start, at - start));
    out.append(str.substr(start));
    return out;
}

void GetPostFixStrs(std::vector<std::string>& strArr, std::string_view prefix) {
    for (auto& s : strArr) s = GetPostFixStr(s, prefix);
}

}  // namespace Tarn::VixStringHelper
