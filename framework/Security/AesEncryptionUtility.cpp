/*
 * Encrypts and decrypts byte arrays and streams under one shared key kept in the provider.
 * Initialize must run before the calls that use the provider; EncryptKeyIV and DecryptKeyIV take
 * their key and IV as arguments and work without it. Array calls run through Transform in one go,
 * while the stream wrappers keep a cipher context alive between calls and pass data on as blocks
 * fill. Encrypt and CreateEncryptStream replace the provider's IV and put it in front of the
 * ciphertext, whereas EncryptKeyIV returns the ciphertext alone.
 */
#include "framework/Security/AesEncryptionUtility.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>

namespace Basalt::Security {

namespace {

// Owns one OpenSSL context, so it is freed even when a transform throws halfway. Copying is off
// because two owners would free the same context twice.
struct CipherContext {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    CipherContext() {
        if (!ctx) throw CryptographicError("cannot create a cipher context");
    }
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
};

// EVP gets bare pointers and reads 16 bytes from each, so the sizes must be checked before the
// pointers are passed on.
void CheckKeyIV(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != 16) throw CryptographicError("AES-128 needs a 16-byte key");
    if (iv.size() != 16) throw CryptographicError("AES-128-CBC needs a 16-byte IV");
}

// OpenSSL copies the key and IV into the context, so the provider's IV can change later without
// disturbing a stream already started. Padding stays at its default, which is on.
void Begin(EVP_CIPHER_CTX* ctx, bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    CheckKeyIV(key, iv);
    if (EVP_CipherInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptographicError("cannot start AES-128-CBC");
}

// Runs the whole transform into `out` from `at` on; `out` grows by at most one block past the input.
void Transform(bool encrypt, std::span<const uint8_t> bytes, std::span<const uint8_t> key,
               std::span<const uint8_t> iv, std::vector<uint8_t>& out, size_t at) {
    CipherContext c;
    Begin(c.ctx, encrypt, key, iv);
    // The 16 spare bytes leave room for the padding block. Encrypting 20 bytes with `at` 16 sizes
    // the vector to 52; the update writes 16 bytes, the final call 16 more, and the last resize
    // cuts it to 48.
    out.resize(at + bytes.size() + 16);
    int n = 0;
    int total = 0;
    size_t done = 0;
    // EVP takes int lengths: feed large inputs in pieces.
    while (done < bytes.size()) {
        const int piece = static_cast<int>(std::min<size_t>(bytes.size() - done, 1u << 30));
        if (EVP_CipherUpdate(c.ctx, out.data() + at + total, &n, bytes.data() + done, piece) != 1)
            throw CryptographicError("AES transform failed");
        total += n;
        done += static_cast<size_t>(piece);
    }
    // When decrypting, the update holds the last block back; this call checks its padding and
    // gives out the plaintext left in it.
    if (EVP_CipherFinal_ex(c.ctx, out.data() + at + total, &n) != 1)
        throw CryptographicError(encrypt ? "AES transform failed" : "AES padding is not valid");
    total += n;
    out.resize(at + static_cast<size_t>(total));
}

// Encrypts what is written to it into the inner stream; Close ends the last block.
class EncryptStream : public Stream {
public:
    EncryptStream(Stream& inner, const AesProvider& p) : m_inner(inner) { Begin(m_c.ctx, true, p.Key, p.IV); }
    // An exception leaving a destructor would end the program, so errors from the last block are
    // dropped here; call Close directly to see them. The inner stream must still exist, because
    // Close writes to it.
    ~EncryptStream() override {
        try {
            Close();
        } catch (...) {
        }
    }
    bool CanRead() const override { return false; }
    bool CanSeek() const override { return false; }
    bool CanWrite() const override { return !m_closed; }
    int64_t Position() const override { return m_written; }
    void SetPosition(int64_t) override { throw std::logic_error("an encrypting stream cannot seek"); }
    int64_t Length() const override { return m_written; }
    void SetLength(int64_t) override { throw std::logic_error("an encrypting stream cannot seek"); }
    int64_t Seek(int64_t, SeekOrigin) override { throw std::logic_error("an encrypting stream cannot seek"); }
    int Read(std::span<uint8_t>, int, int) override {
        throw std::logic_error("an encrypting stream cannot read");
    }
    void Write(std::span<const uint8_t> buffer, int offset, int count) override {
        CheckRange(buffer.size(), offset, count);
        if (m_closed) throw std::logic_error("stream closed");
        // The output can exceed `count` by bytes held over from earlier writes, or be empty: a
        // first write of 5 bytes sends nothing on, and 11 more release one block of 16.
        m_out.resize(static_cast<size_t>(count) + 16);
        int n = 0;
        if (EVP_EncryptUpdate(m_c.ctx, m_out.data(), &n, buffer.data() + offset, count) != 1)
            throw CryptographicError("AES transform failed");
        m_inner.Write(m_out, 0, n);
        m_written += count;
    }
    // Bytes of an unfilled block stay in the cipher until Close; a flush does not push them out.
    void Flush() override { m_inner.Flush(); }
    void Close() override {
        if (m_closed) return;
        // Set before the final call, so that a second Close or the destructor cannot finish the
        // cipher twice, even after a failure.
        m_closed = true;
        uint8_t last[16];
        int n = 0;
        // Padding adds 1 to 16 bytes, so this yields a full block even if nothing was written.
        if (EVP_EncryptFinal_ex(m_c.ctx, last, &n) != 1) throw CryptographicError("AES transform failed");
        m_inner.Write(std::span<const uint8_t>(last, 16), 0, n);
        m_inner.Flush();
    }

private:
    Stream& m_inner;
    CipherContext m_c;
    std::vector<uint8_t> m_out;
    int64_t m_written = 0;
    bool m_closed = false;
};

// Reads the inner stream and hands out its plaintext.
class DecryptStream : public Stream {
public:
    DecryptStream(Stream& inner, const AesProvider& p) : m_inner(inner) {
        Begin(m_c.ctx, false, p.Key, p.IV);
    }
    bool CanRead() const override { return !m_closed; }
    bool CanSeek() const override { return false; }
    bool CanWrite() const override { return false; }
    int64_t Position() const override { return m_read; }
    void SetPosition(int64_t) override { throw std::logic_error("a decrypting stream cannot seek"); }
    int64_t Length() const override { throw std::logic_error("a decrypting stream has no length"); }
    void SetLength(int64_t) override { throw std::logic_error("a decrypting stream cannot seek"); }
    int64_t Seek(int64_t, SeekOrigin) override { throw std::logic_error("a decrypting stream cannot seek"); }
    void Write(std::span<const uint8_t>, int, int) override {
        throw std::logic_error("a decrypting stream cannot write");
    }
    int Read(std::span<uint8_t> buffer, int offset, int count) override {
        CheckRange(buffer.size(), offset, count);
        if (m_closed) throw std::logic_error("stream closed");
        int given = 0;
        // A refill may yield no plaintext before the end, since the cipher holds a block back, so
        // only m_ended stops the loop early. If 20 plaintext bytes arrive as two blocks in one
        // inner read, a read of 100 takes 16, then 4 from the final call, and returns 20.
        while (given < count) {
            if (m_at == m_plain.size()) {
                if (m_ended) break;
                Refill();
                continue;
            }
            const size_t n = std::min(m_plain.size() - m_at, static_cast<size_t>(count - given));
            std::memcpy(buffer.data() + offset + given, m_plain.data() + m_at, n);
            m_at += n;
            given += static_cast<int>(n);
        }
        m_read += given;
        return given;
    }
    void Close() override { m_closed = true; }

private:
    void Refill() {
        uint8_t in[4096];
        const int got = m_inner.Read(std::span<uint8_t>(in, sizeof in), 0, sizeof in);
        m_plain.resize(sizeof in + 16);
        m_at = 0;
        int n = 0;
        if (got > 0) {
            if (EVP_DecryptUpdate(m_c.ctx, m_plain.data(), &n, in, got) != 1)
                throw CryptographicError("AES transform failed");
        } else {
            m_ended = true;
            if (EVP_DecryptFinal_ex(m_c.ctx, m_plain.data(), &n) != 1)
                throw CryptographicError("AES padding is not valid");
        }
        m_plain.resize(static_cast<size_t>(n));
    }
    Stream& m_inner;
    CipherContext m_c;
    std::vector<uint8_t> m_plain;
    size_t m_at = 0;
    int64_t m_read = 0;
    bool m_ended = false;
    bool m_closed = false;
};

std::array<uint8_t, 16> RandomIV() {
    std::array<uint8_t, 16> iv{};
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1)
        throw CryptographicError("no random bytes for an IV");
    return iv;
}

}  // namespace

// The new provider is complete before it replaces the old one, so a failure to draw an IV leaves
// the old one in place. Success destroys the old provider, so a pointer from provider() must not
// be kept across this call.
void AesEncryptionUtility::Initialize(std::string_view password) {
    auto p = std::make_unique<AesProvider>();
    p->Key = CreateKeyBytes(password);
    p->IV = RandomIV();
    s_provider = std::move(p);
}

AesProvider* AesEncryptionUtility::provider() {
    return s_provider.get();
}

AesProvider& AesEncryptionUtility::Required() {
    if (!s_provider) throw CryptographicError("AesEncryptionUtility is not initialised");
    return *s_provider;
}

std::array<uint8_t, 16> AesEncryptionUtility::CreateKeyBytes(std::string_view text) {
    std::array<uint8_t, 16> key{};
    std::memcpy(key.data(), text.data(), std::min<size_t>(text.size(), key.size()));
    return key;
}

std::array<uint8_t, 16> AesEncryptionUtility::GenerateIV() {
    AesProvider& p = Required();
    p.IV = RandomIV();
    return p.IV;
}

std::unique_ptr<Stream> AesEncryptionUtility::CreateEncryptStream(Stream& output) {
    // GenerateIV also stores the IV in the provider, where the new stream picks it up. Drawing
    // another IV between these steps would make the written IV differ from the one used.
    const auto iv = GenerateIV();
    output.Write(iv, 0, IvLength);
    return std::make_unique<EncryptStream>(output, Required());
}

std::unique_ptr<Stream> AesEncryptionUtility::CreateDecryptStream(Stream& input) {
    AesProvider& p = Required();
    std::array<uint8_t, 16> iv{};
    int got = 0;
    // One read may return fewer bytes than asked for. The provider's IV is replaced only after all
    // 16 have arrived.
    while (got < IvLength) {
        const int n = input.Read(iv, got, IvLength - got);
        if (n <= 0) throw CryptographicError("the stream is shorter than an IV");
        got += n;
    }
    p.IV = iv;
    return std::make_unique<DecryptStream>(input, p);
}

std::vector<uint8_t> AesEncryptionUtility::Encrypt(std::span<const uint8_t> bytes) {
    AesProvider& p = Required();
    const auto iv = GenerateIV();
    std::vector<uint8_t> out;
    out.reserve(IvLength + bytes.size() + 16);
    out.assign(iv.begin(), iv.end());
    Transform(true, bytes, p.Key, p.IV, out, IvLength);
    return out;
}

std::vector<uint8_t> AesEncryptionUtility::Decrypt(std::span<const uint8_t> bytes) {
    AesProvider& p = Required();
    // An input of exactly 16 bytes passes here but fails on padding, as even an empty plaintext
    // encrypts to one block.
    if (bytes.size() < static_cast<size_t>(IvLength))
        throw CryptographicError("the input is shorter than an IV");
    std::vector<uint8_t> out;
    Transform(false, bytes.subspan(IvLength), p.Key, bytes.first(IvLength), out, 0);
    return out;
}

std::vector<uint8_t> AesEncryptionUtility::EncryptKeyIV(std::span<const uint8_t> bytes,
                                                        std::span<const uint8_t> key,
                                                        std::span<const uint8_t> iv) {
    std::vector<uint8_t> out;
    Transform(true, bytes, key, iv, out, 0);
    return out;
}

std::vector<uint8_t> AesEncryptionUtility::DecryptKeyIV(std::span<const uint8_t> bytes,
                                                        std::span<const uint8_t> key,
                                                        std::span<const uint8_t> iv) {
    std::vector<uint8_t> out;
    Transform(false, bytes, key, iv, out, 0);
    return out;
}

}  // namespace Basalt::Security
