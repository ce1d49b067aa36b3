/*
 * Turns Base64 key text into OpenSSL keys and signs or verifies SHA-256 digests with them. The
 * decoded text goes through Read, which unpacks the outer DER element and then each integer inside
 * it, and BuildKey hands those numbers to OpenSSL. The resulting formatter or deformatter owns its
 * key and sets up a new context for each call, so no signing state carries over.
 */
#include "framework/Security/RsaSignatureHelperUtility.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <string>

#include "engine/text/Base64.h"
#include "framework/Security/AesEncryptionUtility.h"

namespace Basalt::Security {

namespace {

struct PkeyDeleter {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyDeleter>;

std::vector<uint8_t> Bytes(std::string_view base64) {
    const std::string raw = Engine::Base64::Decode(base64);
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

// The builder keeps only pointers to the numbers pushed, so they must live until
// OSSL_PARAM_BLD_to_param has run. Once the builder exists, a failed OpenSSL step leaves `key`
// null and falls through to the shared cleanup before the throw.
Pkey BuildKey(const RSAParameters& k, bool withPrivate) {
    OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
    if (!bld) throw CryptographicError("cannot build an RSA key");
    std::vector<BIGNUM*> numbers;
    auto push = [&](const char* name, const std::vector<uint8_t>& v) {
        BIGNUM* bn = BN_bin2bn(v.data(), static_cast<int>(v.size()), nullptr);
        if (!bn) return false;
        // Listed before the push, so that it is freed even if the push fails.
        numbers.push_back(bn);
        return OSSL_PARAM_BLD_push_BN(bld, name, bn) == 1;
    };
    bool ok = !k.Modulus.empty() && !k.Exponent.empty() && push(OSSL_PKEY_PARAM_RSA_N, k.Modulus) &&
              push(OSSL_PKEY_PARAM_RSA_E, k.Exponent);
    if (ok && withPrivate)
        ok = push(OSSL_PKEY_PARAM_RSA_D, k.D) && push(OSSL_PKEY_PARAM_RSA_FACTOR1, k.P) &&
             push(OSSL_PKEY_PARAM_RSA_FACTOR2, k.Q) && push(OSSL_PKEY_PARAM_RSA_EXPONENT1, k.DP) &&
             push(OSSL_PKEY_PARAM_RSA_EXPONENT2, k.DQ) && push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, k.InverseQ);
    OSSL_PARAM* params = ok ? OSSL_PARAM_BLD_to_param(bld) : nullptr;
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* ctx = params ? EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr) : nullptr;
    if (ctx && EVP_PKEY_fromdata_init(ctx) == 1)
        EVP_PKEY_fromdata(ctx, &key, withPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params);
    EVP_PKEY_CTX_free(ctx);
    OSSL_PARAM_free(params);
    OSSL_PARAM_BLD_free(bld);
    for (BIGNUM* bn : numbers) BN_clear_free(bn);
    if (!key) throw CryptographicError("the RSA key parameters are not valid");
    return Pkey(key);
}

// Signing and verifying need the digest to be SHA-256 and the padding PKCS#1 v1.5.
struct PkeyContext {
    EVP_PKEY_CTX* ctx;
    PkeyContext(EVP_PKEY* key, bool sign) : ctx(EVP_PKEY_CTX_new(key, nullptr)) {
        // The init call must come first, because the two setters need an operation to apply to.
        // With the digest type set, OpenSSL wraps the 32 bytes in the PKCS#1 DigestInfo structure,
        // so signing and verifying must use the same type.
        if (!ctx || (sign ? EVP_PKEY_sign_init(ctx) : EVP_PKEY_verify_init(ctx)) != 1 ||
            EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) != 1 ||
            EVP_PKEY_CTX_set_signature_md(ctx, EVP_sha256()) != 1) {
            // The destructor does not run when the constructor throws, so the context is freed by
            // hand.
            EVP_PKEY_CTX_free(ctx);
            throw CryptographicError("cannot set up an RSA signature");
        }
    }
    ~PkeyContext() { EVP_PKEY_CTX_free(ctx); }
};

void CheckDigest(std::span<const uint8_t> digest) {
    if (digest.size() != 32) throw CryptographicError("a SHA-256 digest has 32 bytes");
}

class Formatter : public RsaSignatureFormatter {
public:
    explicit Formatter(Pkey key) : m_key(std::move(key)) {}
    std::vector<uint8_t> CreateSignature(std::span<const uint8_t> digest) const override {
        CheckDigest(digest);
        PkeyContext c(m_key.get(), true);
        size_t size = 0;
        // With a null buffer the call only reports the largest signature size, 256 bytes for a
        // 2048-bit key. The second call signs and sets the actual size.
        if (EVP_PKEY_sign(c.ctx, nullptr, &size, digest.data(), digest.size()) != 1)
            throw CryptographicError("RSA signing failed");
        std::vector<uint8_t> signature(size);
        if (EVP_PKEY_sign(c.ctx, signature.data(), &size, digest.data(), digest.size()) != 1)
            throw CryptographicError("RSA signing failed");
        signature.resize(size);
        return signature;
    }

private:
    Pkey m_key;
};

class Deformatter : public RsaSignatureDeformatter {
public:
    explicit Deformatter(Pkey key) : m_key(std::move(key)) {}
    bool VerifySignature(std::span<const uint8_t> digest, std::span<const uint8_t> signature) const override {
        CheckDigest(digest);
        PkeyContext c(m_key.get(), false);
        // OpenSSL returns 0 for a mismatch and a negative value for other errors; both come back
        // as false.
        return EVP_PKEY_verify(c.ctx, signature.data(), signature.size(), digest.data(), digest.size()) == 1;
    }

private:
    Pkey m_key;
};

}  // namespace

uint8_t DerReader::ReadByte() {
    if (m_at >= m_bytes.size()) throw CryptographicError("the DER key ends too soon");
    return m_bytes[m_at++];
}

std::span<const uint8_t> DerReader::ReadBytes(size_t count) {
    // Compared with the bytes left, because adding `count` to m_at could wrap around.
    if (count > Left()) throw CryptographicError("a DER length runs past the key");
    auto out = m_bytes.subspan(m_at, count);
    m_at += count;
    return out;
}

std::vector<uint8_t> RsaSignatureHelperUtility::Read(DerReader& reader) {
    reader.ReadByte();  // the tag
    size_t length = reader.ReadByte();
    // With the top bit set, the low 7 bits count the length bytes that follow: 82 01 0A means two
    // bytes, and (1 << 8) | 0x0A gives 266. Otherwise the byte is the length itself.
    if (length & 0x80) {
        const size_t lengthBytes = length & 0x7f;
        if (lengthBytes > 4) throw CryptographicError("a DER length of more than 4 bytes");
        length = 0;
        for (size_t i = 0; i < lengthBytes; ++i) length = (length << 8) | reader.ReadByte();
    }
    if (length == 0) return {};
    if (length > reader.Left()) throw CryptographicError("a DER length runs past the key");
    // DER puts a zero before a positive integer whose top bit is set, so a 2048-bit modulus has
    // 257 content bytes and comes back as 256. Any other first byte is put back; in the outer
    // SEQUENCE that is the 02 tag of its first integer.
    if (reader.ReadByte() == 0)
        --length;
    else
        reader.StepBack();
    auto bytes = reader.ReadBytes(length);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

RSAParameters RsaSignatureHelperUtility::CreatePrivateKeyParameter(std::span<const uint8_t> der) {
    DerReader outer(der);
    const std::vector<uint8_t> body = Read(outer);
    // The reader only views `body`, which must outlive it; the fields get copies. The reads must
    // keep the PKCS#1 order, since position alone tells the numbers apart.
    DerReader r(body);
    RSAParameters k;
    Read(r);  // version
    k.Modulus = Read(r);
    k.Exponent = Read(r);
    k.D = Read(r);
    k.P = Read(r);
    k.Q = Read(r);
    k.DP = Read(r);
    k.DQ = Read(r);
    k.InverseQ = Read(r);
    return k;
}

RSAParameters RsaSignatureHelperUtility::CreateParameter(std::span<const uint8_t> der) {
    DerReader outer(der);
    const std::vector<uint8_t> body = Read(outer);
    DerReader r(body);
    RSAParameters k;
    k.Modulus = Read(r);
    k.Exponent = Read(r);
    return k;
}

std::unique_ptr<RsaSignatureFormatter> RsaSignatureHelperUtility::CraeteFormatter(
    std::string_view privateKeyBase64) {
    const auto der = Bytes(privateKeyBase64);
    return std::make_unique<Formatter>(BuildKey(CreatePrivateKeyParameter(der), true));
}

std::unique_ptr<RsaSignatureDeformatter> RsaSignatureHelperUtility::CraeteDeformatter(
    std::string_view publicKeyBase64) {
    const auto der = Bytes(publicKeyBase64);
    return std::make_unique<Deformatter>(BuildKey(CreateParameter(der), false));
}

}  // namespace Basalt::Security
