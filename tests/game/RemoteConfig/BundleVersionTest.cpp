/*
 * Checks how a dotted version text becomes three numbers and how two versions are ordered. The
 * tables pair each input with its expected result, and each comparison runs on two separate
 * classes that must give the same answer.
 */
#include <gtest/gtest.h>

#include "game/Common/Configs/BundleVersion.h"
#include "game/RemoteConfig/BundleVersion.h"

using Tarn::RemoteConfig::BundleVersion;
using Tarn::RemoteConfig::CompareResult;

TEST(BundleVersionTest, Parse) {
    struct Case {
        const char* text;
        int major, version, number;
    };
    // A text without exactly three parts reads as 0.0.0, while an unreadable or overflowing part
    // becomes 0 alone: "1.x.3" gives 1, 0, 3. Spaces and signs around a number are accepted.
    const Case cases[] = {
        {"1.2.3", 1, 2, 3},
        {"", 0, 0, 0},
        {"1.2", 0, 0, 0},
        {"1.2.3.4", 0, 0, 0},
        {"1.x.3", 1, 0, 3},
        {" 1 . +2 .-3", 1, 2, -3},
        {"1..3", 1, 0, 3},
        {"v1.2.3", 0, 2, 3},
        {"1.2.3 beta", 1, 2, 0},
        {"1.2.99999999999", 1, 2, 0},
        {"1.2.-2147483648", 1, 2, -2147483648},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        BundleVersion v(c.text);
        EXPECT_EQ(v.Major, c.major);
        EXPECT_EQ(v.Version, c.version);
        EXPECT_EQ(v.Number, c.number);
        EXPECT_EQ(v.IsEmpty(), c.major == 0 && c.version == 0 && c.number == 0);
    }
}

TEST(BundleVersionTest, CompareStopsAtTheFirstDifference) {
    struct Case {
        const char* a;
        const char* b;
        CompareResult expected;
    };
    // Parts compare as numbers, so 1.2.10 is larger than 1.2.9 although it sorts first as text.
    const Case cases[] = {
        {"1.2.0", "1.2.0", CompareResult::Equal},   {"2.0.0", "1.9.9", CompareResult::Larger},
        {"1.1.9", "1.2.0", CompareResult::Smaller}, {"1.2.10", "1.2.9", CompareResult::Larger},
        {"0.0.0", "0.0.1", CompareResult::Smaller},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(BundleVersion(c.a).Compare(BundleVersion(c.b)), c.expected);
        // The unused twin in the common namespace agrees.
        EXPECT_EQ(
            static_cast<int>(Tarn::Common::BundleVersion(c.a).Compare(Tarn::Common::BundleVersion(c.b))),
            static_cast<int>(c.expected));
    }
}
