#pragma once
// Conversions between UTF-8 text and UTF-16 code units, for the operations that count or index
// text in 16-bit units. Malformed UTF-8 and unpaired surrogates become U+FFFD.
#include <string>
#include <string_view>

namespace Engine::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

// Number of UTF-16 units the UTF-8 text takes.
size_t Length(std::string_view text);

inline bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

}  // namespace Engine::Utf16
