/*
 * Checks the AES helpers, the scrambling stream, the RSA key reader with its signatures, and the
 * SHA digest, by round trips and against results from OpenSSL or published digests. The AES
 * helpers share one provider that holds the key and the IV, so the AesTest fixture sets it up anew
 * for each test. The streams work on a MemoryStream whose position the tests set before reading.
 * RSA keys are generated inside the tests that use them.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <sstream>

#include "framework/Security/AesCustomEncryptionStream.h"
#include "framework/Security/AesEncryptionUtility.h"
#include "framework/Security/RsaSignatureHelperUtility.h"
#include "framework/Security/SHAUtility.h"
#include "tests/framework/Security/ThrowawayRsaKey.h"

using namespace Basalt::Security;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) {
    return std::vector<uint8_t>(s.begin(), s.end());
}

// Values step by 7 and wrap at 256. As 7 is odd, a value comes back only after 256 bytes, so a
// moved or swapped byte within a short buffer shows up in a comparison.
std::vector<uint8_t> Counting(size_t n, uint8_t start = 0) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(start + i * 7);
    return v;
}

class AesTest : public testing::Test {
protected:
    // A throwaway password per test; nothing is built in.
    AesTest() {
        AesEncryptionUtility::Initialize("test-only " + std::to_string(reinterpret_cast<uintptr_t>(this)));
    }
};

}  // namespace

TEST(AesKeyTest, KeyBytesAreTheTextFilledOrCut) {
    std::array<uint8_t, 16> zero{};
    EXPECT_EQ(AesEncryptionUtility::CreateKeyBytes(""), zero);
    // Twenty letters keep their first sixteen, a to p.
    auto key = AesEncryptionUtility::CreateKeyBytes("abcdefghijklmnopqrst");
    EXPECT_EQ(std::string(key.begin(), key.end()), "abcdefghijklmnop");
    // Two letters fill the first two bytes, and the rest of the key is zero.
    auto short_key = AesEncryptionUtility::CreateKeyBytes("ab");
    EXPECT_EQ(short_key[0], 'a');
    EXPECT_EQ(short_key[1], 'b');
    EXPECT_EQ(short_key[2], 0);
}

TEST_F(AesTest, EncryptThenDecryptGivesTheBytesBackWithAFreshIvEachTime) {
    // 15, 16 and 17 lie around the block edge. Padding adds at least one byte, so a full block
    // grows by another: 15 bytes give one block and 32 bytes with the IV, while 16 bytes give two
    // blocks and 48.
    for (size_t size : {0u, 1u, 15u, 16u, 17u, 1000u}) {
        const auto plain = Counting(size);
        const auto first = AesEncryptionUtility::Encrypt(plain);
        // The output starts with the IV the provider holds now, then whole blocks.
        ASSERT_EQ(first.size(), 16 + (size / 16 + 1) * 16) << size;
        EXPECT_TRUE(
            std::equal(first.begin(), first.begin() + 16, AesEncryptionUtility::provider()->IV.begin()));
        EXPECT_EQ(AesEncryptionUtility::Decrypt(first), plain) << size;
        // This call gives the provider a new IV, so the check against the provider had to come
        // first. Key and plaintext are the same, so only the IV can make the two outputs differ.
        const auto second = AesEncryptionUtility::Encrypt(plain);
        EXPECT_FALSE(std::equal(first.begin(), first.begin() + 16, second.begin()))
            << "IV reused for " << size;
        EXPECT_NE(first, second);
        EXPECT_EQ(AesEncryptionUtility::Decrypt(second), plain);
    }
}

TEST_F(AesTest, OneShotFormsMatchOpenSslAndLeaveTheProviderAlone) {
    const auto key = Counting(16, 3), iv = Counting(16, 9), plain = Bytes("the lamp in the hall");
    // A copy by value, so the comparison at the end sees the old state and not the provider
    // itself.
    const auto before = *AesEncryptionUtility::provider();
    // The output equals the bare CBC result, without an IV in front. Whoever uses this form has to
    // keep the IV for decrypting.
    const auto cipher = AesEncryptionUtility::EncryptKeyIV(plain, key, iv);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    // Padding adds at most one block, so 16 extra bytes are enough. The 20 bytes of text become
    // 32, and the buffer is cut from 36 to that length below.
    std::vector<uint8_t> expected(plain.size() + 16);
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, key.data(), iv.data());
    EVP_EncryptUpdate(ctx, expected.data(), &n, plain.data(), static_cast<int>(plain.size()));
    // The last block goes behind the n bytes already written; m receives its length.
    EVP_EncryptFinal_ex(ctx, expected.data() + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    expected.resize(static_cast<size_t>(n + m));
    EXPECT_EQ(cipher, expected);
    EXPECT_EQ(AesEncryptionUtility::DecryptKeyIV(cipher, key, iv), plain);
    EXPECT_EQ(AesEncryptionUtility::provider()->Key, before.Key);
    EXPECT_EQ(AesEncryptionUtility::provider()->IV, before.IV);
}

TEST_F(AesTest, FaultsAreErrors) {
    const auto cipher = AesEncryptionUtility::Encrypt(Bytes("secret door"));
    auto tampered = cipher;
    tampered.pop_back();  // not a whole block
    EXPECT_THROW(AesEncryptionUtility::Decrypt(tampered), CryptographicError);
    // Ten bytes are not even enough for the IV at the front.
    EXPECT_THROW(AesEncryptionUtility::Decrypt(Counting(10)), CryptographicError);
    // A key of 15 bytes is refused here and not filled up as CreateKeyBytes would do.
    EXPECT_THROW(AesEncryptionUtility::EncryptKeyIV(Counting(4), Counting(15), Counting(16)),
                 CryptographicError);
    AesEncryptionUtility::Initialize("another password");
    // A wrong key almost always fails on the padding; it never gives the plaintext back.
    try {
        EXPECT_NE(AesEncryptionUtility::Decrypt(cipher), Bytes("secret door"));
    } catch (const CryptographicError&) {
    }
}

TEST_F(AesTest, StreamFormStartsWithTheIvAndReadsBack) {
    MemoryStream file;
    const auto plain = Counting(5000, 1);
    {
        auto out = AesEncryptionUtility::CreateEncryptStream(file);
        out->Write(plain, 0, 3000);
        // 3000 is 187 blocks and 8 bytes, so the split falls inside a block and the stream has to
        // carry the rest over to this write.
        out->Write(plain, 3000, 2000);
        // Closing writes the last padded block; without it the end of the data would be missing.
        out->Close();
    }
    EXPECT_FALSE(file.IsClosed());  // the inner stream stays open
    // 5000 bytes fill 312 blocks and half of another, which padding completes: 313 × 16 = 5008,
    // after the 16 bytes of IV.
    ASSERT_EQ(file.Length(), 16 + 5008);
    EXPECT_TRUE(std::equal(file.Bytes().begin(), file.Bytes().begin() + 16,
                           AesEncryptionUtility::provider()->IV.begin()));
    // The array form reads the same framing.
    EXPECT_EQ(AesEncryptionUtility::Decrypt(file.Bytes()), plain);

    // The provider now holds a different IV, so reading back works only if the decrypting stream
    // takes the IV from the start of the file.
    AesEncryptionUtility::GenerateIV();
    file.SetPosition(0);
    auto in = AesEncryptionUtility::CreateDecryptStream(file);
    // Larger than the plaintext, so the loop below ends when Read returns 0 at the end of the data
    // and not because the buffer is full.
    std::vector<uint8_t> back(6000);
    int got = 0;
    while (int n = in->Read(back, got, static_cast<int>(back.size()) - got)) got += n;
    back.resize(static_cast<size_t>(got));
    EXPECT_EQ(back, plain);
}

TEST(ScrambleStreamTest, WholeGroupsAreScrambledAndReadBack) {
    MemoryStream inner;
    AesCustomEncryptionStream stream(inner);
    const auto plain = Counting(64, 5);
    stream.Write(plain, 0, 64);
    // Bytes are only moved within their group of 16. There is no header and no padding, so the
    // length stays the same.
    EXPECT_EQ(inner.Length(), 64);
    EXPECT_NE(inner.Bytes(), plain);
    // The seeds (the last 4 bytes of each group) never move.
    for (size_t g = 0; g < 4; ++g)
        for (size_t k = 12; k < 16; ++k) EXPECT_EQ(inner.Bytes()[g * 16 + k], plain[g * 16 + k]);
    inner.SetPosition(0);
    std::vector<uint8_t> back(64);
    EXPECT_EQ(stream.Read(back, 0, 64), 64);
    EXPECT_EQ(back, plain);
}

TEST(ScrambleStreamTest, PartialLastGroupIsLeftPlainAndTheEndReadsAsZeros) {
    MemoryStream inner;
    AesCustomEncryptionStream stream(inner);
    const auto plain = Counting(40, 11);
    // 40 bytes are two whole groups and 8 left over. The first 32 are scrambled, and the rest is
    // written as it is.
    stream.Write(plain, 0, 40);
    EXPECT_TRUE(std::equal(plain.begin() + 32, plain.end(), inner.Bytes().begin() + 32));
    EXPECT_FALSE(std::equal(plain.begin(), plain.begin() + 32, inner.Bytes().begin()));
    inner.SetPosition(0);
    // Filled with 0xAA so that the zeros checked at 40 and 47 must have been written by Read. The
    // return value still counts only the 40 real bytes.
    std::vector<uint8_t> back(48, 0xAA);
    EXPECT_EQ(stream.Read(back, 0, 48), 40);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), back.begin()));
    EXPECT_EQ(back[40], 0);
    EXPECT_EQ(back[47], 0);
}

TEST(ScrambleStreamTest, ReadStartingInsideAGroupIsRefusedNotOverrun) {
    MemoryStream inner;
    AesCustomEncryptionStream stream(inner);
    stream.Write(Counting(32), 0, 32);
    // Position 10 is inside the first group. A group can be put back in order only as a whole,
    // because its seeds are its last four bytes.
    inner.SetPosition(10);
    std::vector<uint8_t> back(16);
    EXPECT_THROW(stream.Read(back, 0, 16), std::out_of_range);
    // The count is checked against the buffer: 17 bytes cannot come from a vector of 16.
    EXPECT_THROW(stream.Write(back, 0, 17), std::out_of_range);
}

TEST(ScrambleStreamTest, TraceWritesTheHeaderAndEachSwap) {
    MemoryStream inner;
    std::ostringstream trace;
    AesCustomEncryptionStream stream(inner, &trace);
    EXPECT_TRUE(stream.DebugEnable());
    // One group makes four swaps, numbered 0 to 3, one for each seed byte.
    stream.Write(Counting(16), 0, 16);
    const std::string text = trace.str();
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // trace. The file size is 0 because the header is written before any data reaches the inner
    // stream.
    EXPECT_EQ(text.rfind("**FileSize:[0]**\nWrite\n  offset:0, count:16\n  buffer:\n  [0,7,14,", 0), 0u)
        << text;
    EXPECT_NE(text.find("Shuffle[0] \n  baseIndex:[15], swap:["), std::string::npos);
    EXPECT_NE(text.find("Shuffle[3] "), std::string::npos);
    EXPECT_NE(text.find("Shuffle Result\n["), std::string::npos);
    EXPECT_NE(text.find("\n↓\n"), std::string::npos);
    // The first swap works from index 15, and the byte there is 15 × 7 = 105.
    EXPECT_NE(text.find("[s][105]"), std::string::npos);  // the seed of the first swap
    // The fields are set with both indexes first and then both values, while the text pairs each
    // index with its value.
    ShuffleData d{1, 2, 3, 4};
    EXPECT_EQ(d.ToString(), "sourceIndex:1, sourceValue:3, destinationIndex:2, destinationValue:4");
    stream.Close();
    EXPECT_FALSE(inner.IsClosed());
}

TEST(RsaTest, DerReaderGivesA256ByteModulusWithoutItsSignByte) {
    const auto key = TarnTest::ThrowawayRsaKey::Make();
    const auto pub = RsaSignatureHelperUtility::CreateParameter(key.publicDer);
    // DER integers are signed, so a modulus with its top bit set is stored with a zero byte in
    // front, 257 bytes in all. The reader has to drop that byte, and the set top bit below shows
    // that it did.
    EXPECT_EQ(pub.Modulus.size(), 256u);
    EXPECT_NE(pub.Modulus[0] & 0x80, 0);
    // 65537 as big-endian bytes.
    EXPECT_EQ(pub.Exponent, (std::vector<uint8_t>{1, 0, 1}));
    const auto priv = RsaSignatureHelperUtility::CreatePrivateKeyParameter(key.privateDer);
    EXPECT_EQ(priv.Modulus, pub.Modulus);
    // Each prime is half as long as the modulus: 256 / 2 = 128.
    EXPECT_EQ(priv.P.size(), 128u);
    EXPECT_FALSE(priv.InverseQ.empty());
}

TEST(RsaTest, DerReaderRefusesTruncatedAndOverlongLengths) {
    const auto key = TarnTest::ThrowawayRsaKey::Make(1024);
    struct Case {
        const char* what;
        std::vector<uint8_t> der;
    };
    // 0x30 opens a sequence and 0x02 an integer. A length byte of 0x80 or more gives the number of
    // length bytes that follow, so 0x85 announces five. 0x84 with 0x7fffffff claims about 2 GB
    // where three bytes remain, and in the last case the integer claims 16 bytes inside a sequence
    // of 4.
    std::vector<Case> cases = {
        {"cut in the middle", std::vector<uint8_t>(key.publicDer.begin(), key.publicDer.begin() + 40)},
        {"cut after the tag", {0x30}},
        {"empty", {}},
        {"five length bytes", {0x30, 0x85, 0, 0, 0, 0, 1, 0}},
        {"length past the end", {0x30, 0x84, 0x7f, 0xff, 0xff, 0xff, 2, 1, 1}},
        {"inner length past the outer", {0x30, 0x04, 0x02, 0x10, 0x01, 0x02}},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(RsaSignatureHelperUtility::CreateParameter(c.der), CryptographicError) << c.what;
        EXPECT_THROW(RsaSignatureHelperUtility::CreatePrivateKeyParameter(c.der), CryptographicError)
            << c.what;
    }
    EXPECT_THROW(RsaSignatureHelperUtility::CraeteDeformatter("not base64!"), std::runtime_error);
}

TEST(RsaTest, SignatureMadeWithAFreshKeyVerifiesAndATamperedDigestFails) {
    const auto key = TarnTest::ThrowawayRsaKey::Make();
    auto signer = RsaSignatureHelperUtility::CraeteFormatter(key.PrivateText());
    auto verifier = RsaSignatureHelperUtility::CraeteDeformatter(key.PublicText());
    auto digest = SHAUtility::ComputeHash(std::string_view("chapter one save"));
    const auto signature = signer->CreateSignature(digest);
    // A signature is as long as the modulus, 2048 / 8 = 256 bytes.
    EXPECT_EQ(signature.size(), 256u);
    EXPECT_TRUE(verifier->VerifySignature(digest, signature));
    auto tampered = digest;
    // Flipping a single bit of the digest is enough to make the check fail.
    tampered[0] ^= 1;
    EXPECT_FALSE(verifier->VerifySignature(tampered, signature));
    auto other = TarnTest::ThrowawayRsaKey::Make(1024);
    // The other key has a modulus of 128 bytes and the signature has 256. Such a mismatch must
    // come back as false and not as an exception.
    EXPECT_FALSE(
        RsaSignatureHelperUtility::CraeteDeformatter(other.PublicText())->VerifySignature(digest, signature));
}

TEST(ShaTest, DigestOfAbcIsThePublishedOne) {
    // ToHex writes two lower-case digits per byte, so the 32-byte digest becomes 64 characters.
    EXPECT_EQ(SHAUtility::ToHex(SHAUtility::ComputeHash(std::string_view("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(SHAUtility::ToHex(SHAUtility::ComputeHash(std::string_view(""))),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}
