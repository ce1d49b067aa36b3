/*
 * Computes SHA-256 digests and their hexadecimal text, reusing one OpenSSL context that is created
 * by the first hash.
 */
#include "framework/Security/SHAUtility.h"

#include <openssl/evp.h>

#include "framework/Security/AesEncryptionUtility.h"

namespace Basalt::Security {

namespace {
EVP_MD_CTX* Hasher() {
    static EVP_MD_CTX* s_sha256 = EVP_MD_CTX_new();
    return s_sha256;
}
}  // namespace

std::array<uint8_t, 32> SHAUtility::ComputeHash(std::span<const uint8_t> bytes) {
    std::array<uint8_t, 32> digest{};
    unsigned int size = 0;
    EVP_MD_CTX* ctx = Hasher();
    // The init call restarts the shared context, so nothing left from an earlier or failed hash
    // enters this digest.
    if (!ctx || EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(ctx, bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(ctx, digest.data(), &size) != 1)
        throw CryptographicError("SHA-256 failed");
    return digest;
}

std::array<uint8_t, 32> SHAUtility::ComputeHash(std::string_view bytes) {
    return ComputeHash(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string SHAUtility::ToHex(std::span<const uint8_t> digest) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string s;
    for (uint8_t b : digest) {
        // The high four bits come first, so the byte 0xA7 becomes "a7" and a 32-byte digest gives
        // 64 characters.
        s += kHex[b >> 4];
        s += kHex[b & 15];
    }
    return s;
}

}  // namespace Basalt::Security
