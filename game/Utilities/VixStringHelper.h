#pragma once
// String distances over UTF-16 units (exact, case-sensitive) and nearest-string lookups.
#include <string>
#include <string_view>
#include <vector>

namespace Tarn::VixStringHelper {

int LevenshteinDistance(std::string_view s, std::string_view t);
// The optimal-string-alignment form: adjacent transpositions cost 1.
int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t);
// The element nearest to `target` (the first of equals); "" for an empty array.
std::string GetNearestStr(const std::vector<std::string>& arr, std::string_view target);
// GetNearestStr over the elements containing `target`, or over all when none does.
std::string GetContainStr(const std::vector<std::string>& arr, std::string_view target);
// `str` without any occurrence of `prefix`; ArgumentException for an empty prefix.
std::string GetPostFixStr(std::string_view str, std::string_view prefix);
void GetPostFixStrs(std::vector<std::string>& strArr, std::string_view prefix);

}  // namespace Tarn::VixStringHelper
