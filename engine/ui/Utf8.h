#pragma once
// UTF-8 to code points and back, for text layout that walks characters. Malformed bytes become
// U+FFFD.
#include <string>
#include <string_view>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);

}  // namespace Engine::Utf8
