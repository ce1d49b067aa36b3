#pragma once
// AES-128-CBC with PKCS#7 padding over byte arrays and streams, through OpenSSL.
//
// Output framing: the 16 IV bytes, then the ciphertext. Encrypt draws a fresh random IV on every
// call, so two encryptions of the same bytes never share an IV; Decrypt reads the IV back from
// the front.
//
// Known weaknesses, kept because stored data may rely on them: the key is the password's UTF-8
// bytes cut or zero-filled to 16 (CreateKeyBytes), not a derived key, and nothing authenticates
// the ciphertext (no MAC), so a changed ciphertext decrypts to garbage or fails on padding rather
// than being detected. Use it only where that is acceptable. No key or password is built in.
//
// Failures (wrong key, bad padding, short input) throw CryptographicError.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "framework/Security/Stream.h"

namespace Basalt::Security {

class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The shared AES settings: the key and the current IV.
struct AesProvider {
    std::array<uint8_t, 16> Key{};
    std::array<uint8_t, 16> IV{};
};

class AesEncryptionUtility {
public:
    static constexpr int KeyLength = 16;
    static constexpr int IvLength = 16;

    static void Initialize(std::string_view password);
    // The provider made by Initialize; null before.
    static AesProvider* provider();

    static std::array<uint8_t, 16> CreateKeyBytes(std::string_view text);
    static std::array<uint8_t, 16> GenerateIV();

    // Writes a fresh IV to `output` and returns a stream whose writes reach `output` encrypted;
    // its Close writes the last block (the output stays open).
    static std::unique_ptr<Stream> CreateEncryptStream(Stream& output);
    // Reads the IV from `input` and returns a stream that reads the plaintext of the rest.
    static std::unique_ptr<Stream> CreateDecryptStream(Stream& input);

    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> EncryptKeyIV(std::span<const uint8_t> bytes, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv);
    static std::vector<uint8_t> DecryptKeyIV(std::span<const uint8_t> bytes, std::span<const uint8_t> key,
                                             std::span<const uint8_t> iv);

private:
    static AesProvider& Required();
    static inline std::unique_ptr<AesProvider> s_provider;
};

}  // namespace Basalt::Security
