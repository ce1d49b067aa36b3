#pragma once
// Base64 with the standard alphabet and '=' padding.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Base64FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Base64 {

std::string Encode(std::string_view bytes);
std::string Encode(const std::vector<uint8_t>& bytes);
// Encode's text in place of `out`'s contents, reusing its storage.
void EncodeInto(std::string_view bytes, std::string& out);

// Rejects text whose length is not a multiple of four, characters outside the alphabet,
// misplaced padding and non-zero bits after the last character (Base64FormatException).
std::string Decode(std::string_view text);

}  // namespace Base64
}  // namespace Engine
