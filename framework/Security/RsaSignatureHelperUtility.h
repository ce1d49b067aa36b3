#pragma once
// RSA signatures (RSASSA-PKCS1-v1_5 over a caller's SHA-256 digest) from keys given as Base64
// text of their PKCS#1 DER encoding, read by our own DER reader. The reader checks every length
// against the bytes left and refuses lengths of more than 4 bytes; a key text that is not Base64
// or not DER of the expected shape throws std::runtime_error (CryptographicError or
// Engine::Base64FormatException).
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Basalt::Security {

// Big-endian unsigned integers, the sign byte of each DER INTEGER dropped.
struct RSAParameters {
    std::vector<uint8_t> Modulus, Exponent, D, P, Q, DP, DQ, InverseQ;
};

// Reads DER elements from a byte span.
class DerReader {
public:
    explicit DerReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    uint8_t ReadByte();
    std::span<const uint8_t> ReadBytes(size_t count);
    void StepBack() { --m_at; }
    size_t Left() const { return m_bytes.size() - m_at; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

class RsaSignatureFormatter {
public:
    virtual ~RsaSignatureFormatter() = default;
    virtual std::vector<uint8_t> CreateSignature(std::span<const uint8_t> sha256Digest) const = 0;
};

class RsaSignatureDeformatter {
public:
    virtual ~RsaSignatureDeformatter() = default;
    virtual bool VerifySignature(std::span<const uint8_t> sha256Digest,
                                 std::span<const uint8_t> signature) const = 0;
};

class RsaSignatureHelperUtility {
public:
    static std::unique_ptr<RsaSignatureFormatter> CraeteFormatter(std::string_view privateKeyBase64);
    static std::unique_ptr<RsaSignatureDeformatter> CraeteDeformatter(std::string_view publicKeyBase64);

    static RSAParameters CreatePrivateKeyParameter(std::span<const uint8_t> der);
    static RSAParameters CreateParameter(std::span<const uint8_t> der);
    // One DER element's content (see DerReader).
    static std::vector<uint8_t> Read(DerReader& reader);
};

}  // namespace Basalt::Security
