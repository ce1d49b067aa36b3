#pragma once
// Small text transformations. Lengths and positions count UTF-16 units; a cut that would split
// a surrogate pair drops the half that cannot stand alone.
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace StringExtension {

// Pads on the left with '0' to `length` units, then keeps the last `length` units.
// ArgumentOutOfRangeException for a negative length.
std::string PadLeftWithZero(std::string_view s, int length);
// The last `length` units (a negative length counts as 0).
std::string Right(std::string_view s, int length);
// Upper-cases the first unit (the whole text below two units).
std::string ToTitleUpper(std::string_view s);
// Splits at `splitter`, upper-cases the first unit of each part and joins the parts.
std::string ToTitleUpper(std::string_view s, char16_t splitter);
// Exact parse in `format` (invariant culture); DateTime::MinValue() when it fails.
Engine::DateTime ToDateTime(std::string_view s, std::string_view format);
bool IsInDateFormat(std::string_view s, std::string_view format);
// "_" before every A-Z that follows a-z or 0-9, then lower case ("PlayerName2Go" -> "player_name2_go").
std::string ToUnderscoreCase(std::string_view str);
// A space before every A-Z that follows a word character ("HelloWorld" -> "Hello World").
std::string CamelCaseWithSpace(std::string_view originString);
std::string Join(std::string_view firstValue, const std::vector<std::string>& joinValues);
// The longest prefix whose width fits `fixWidth` followed by `endWith` when the text is wider;
// units below 256 count 1, all others 2.
std::string SplitStringByWidth(std::string_view orignalString, int fixWidth, std::string_view endWith = {});

}  // namespace StringExtension
