/*
 * Converts bytes to Base64 and back with tables built at compile time. The encoders all end in
 * EncodeRaw, which looks up two characters per 12 bits, while Decode maps each character back
 * through kTable. Encoding accepts all input; decoding throws through Fail on the first rule
 * broken.
 */
#include "engine/text/Base64.h"

#include <array>
#include <cstring>

namespace Engine::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> t{};
    // -1 marks a character outside the alphabet, and that includes '='.
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kTable = MakeTable();

// Two output characters for every 12 bits of input.
constexpr std::array<char, 8192> MakePairs() {
    std::array<char, 8192> t{};
    for (int v = 0; v < 4096; ++v) {
        t[2 * v] = kAlphabet[v >> 6];
        t[2 * v + 1] = kAlphabet[v & 63];
    }
    return t;
}
constexpr auto kPairs = MakePairs();

void EncodeRaw(const unsigned char* p, size_t n, std::string& out) {
    // Filling with '=' up front means the tail code below writes only the real characters.
    out.assign((n + 2) / 3 * 4, '=');
    char* o = out.data();
    size_t i = 0;
    // Writing i + 2 < n avoids n - 2, which would wrap around for n below 2. "Man" is 0x4D616E;
    // its upper 12 bits, 0x4D6, split into 19 and 22, giving "TW", and the lower half gives "Fu".
    for (; i + 2 < n; i += 3, o += 4) {
        const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8) | p[i + 2];
        std::memcpy(o, &kPairs[2 * (v >> 12)], 2);
        std::memcpy(o + 2, &kPairs[2 * (v & 0xFFF)], 2);
    }
    // One byte left over yields two characters, so "M" becomes "TQ=="; two yield three, so "Ma"
    // becomes "TWE=".
    if (i + 1 == n) {
        const uint32_t v = uint32_t{p[i]} << 16;
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
    } else if (i + 2 == n) {
        const uint32_t v = (uint32_t{p[i]} << 16) | (uint32_t{p[i + 1]} << 8);
        o[0] = kAlphabet[(v >> 18) & 63];
        o[1] = kAlphabet[(v >> 12) & 63];
        o[2] = kAlphabet[(v >> 6) & 63];
    }
}

[[noreturn]] void Fail(const std::string& why) {
    throw Base64FormatException("Invalid Base64 text: " + why);
}

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string out;
    EncodeInto(bytes, out);
    return out;
}

std::string Encode(const std::vector<uint8_t>& bytes) {
    std::string out;
    EncodeRaw(bytes.data(), bytes.size(), out);
    return out;
}

// The bytes must not view out's own storage, because EncodeRaw overwrites out before it reads
// them.
void EncodeInto(std::string_view bytes, std::string& out) {
    EncodeRaw(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), out);
}

std::string Decode(std::string_view text) {
    if (text.size() % 4 != 0) Fail("length is not a multiple of 4");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        if (last) {
            // Padding counts only at the end of the last group. Any other '=' meets -1 in the
            // table, so "T===" and "TQ=x" both fail as misplaced padding.
            if (text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
        }
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
            char c = text[i + k];
            int d;
            if (k >= 4 - pad) {
                d = 0;
            } else {
                d = kTable[static_cast<unsigned char>(c)];
                if (d < 0) Fail(c == '=' ? "misplaced padding" : "character outside the alphabet");
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        // The bits that padding drops must be zero, so every text has one encoding.
        if ((pad == 1 && (v & 0xFF)) || (pad == 2 && (v & 0xFFFF))) Fail("non-zero bits before padding");
        out.push_back(static_cast<char>((v >> 16) & 0xFF));
        if (pad < 2) out.push_back(static_cast<char>((v >> 8) & 0xFF));
        if (pad < 1) out.push_back(static_cast<char>(v & 0xFF));
    }
    return out;
}

}  // namespace Engine::Base64
