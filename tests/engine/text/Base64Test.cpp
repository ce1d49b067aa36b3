/*
 * Pins Base64 encoding together with its strict decoder. Known pairs run in both directions, a
 * string holding 256 distinct byte values survives a round trip, and malformed text has to throw
 * Base64FormatException.
 */
#include <gtest/gtest.h>

#include "engine/text/Base64.h"

using namespace Engine;

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe?", "//4/"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(std::string_view(plain)), encoded) << plain;
        // The target starts out longer than the results, so appending to it or leaving a stale
        // tail would show.
        std::string into = "an earlier, longer text";
        Base64::EncodeInto(plain, into);
        EXPECT_EQ(into, encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), plain) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValue) {
    std::string all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64Test, RejectsMalformedText) {
    // Zh== and Zm9= have a good length and good padding; they fail because the bits dropped by the
    // padding are not zero.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zh==", "Zm9=", "Zm 9v"}) {
        EXPECT_THROW(Base64::Decode(bad), Base64FormatException) << bad;
    }
}
