#pragma once
// SHA-256 digests through one shared hasher (main thread only).
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Basalt::Security {

class SHAUtility {
public:
    static std::array<uint8_t, 32> ComputeHash(std::span<const uint8_t> bytes);
    static std::array<uint8_t, 32> ComputeHash(std::string_view bytes);
    // Lowercase hexadecimal text of a digest.
    static std::string ToHex(std::span<const uint8_t> digest);
};

}  // namespace Basalt::Security
