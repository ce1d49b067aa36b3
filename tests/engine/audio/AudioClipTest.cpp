// Clips from WAV bytes: the formats read, those refused, sizes from the frames actually there, and
// dropping and reloading the samples.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "tests/WavBytes.h"

namespace {

using Engine::AudioClip;
using TarnTest::WavBytes;
using TarnTest::WavFormat;

// Each format row gives bits, channels and rate, with an optional extra chunk before which the
// reader must not stop. The tolerance follows the sample width: one 8-bit step is 1/128, about
// 0.008, so 0.01 is allowed, while a 16-bit step of 1/32768 fits within 1e-4. The 32-bit row must
// come back exactly.
TEST(AudioClipTest, ReadsPcmAndFloatWavOfOneOrTwoChannels) {
    struct Case {
        WavFormat format;
        float tolerance;
    } cases[] = {
        {{8, 1, 22050}, 0.01f},  {{16, 1, 48000}, 1e-4f}, {{16, 2, 44100}, 1e-4f},
        {{24, 2, 48000}, 1e-6f}, {{32, 1, 32000}, 0},     {{16, 1, 48000, true}, 1e-4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format.bits << " bits, " << c.format.channels << " channels"
                                        << (c.format.extraChunk ? ", extra chunk" : ""));
        std::vector<float> samples;
        // The values run from -0.75 to 0.75 in steps of 0.25. Neighbors always differ, so swapped
        // stereo channels would show up.
        for (int i = 0; i < 100 * c.format.channels; ++i) samples.push_back((i % 7 - 3) / 4.0f);
        auto clip = AudioClip::Decode(WavBytes(c.format, samples), "sounds/Knock.wav");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "Knock");
        EXPECT_EQ(clip->channels(), c.format.channels);
        EXPECT_EQ(clip->frequency(), c.format.rate);
        // samples() counts frames per channel, whereas data() holds every channel interleaved: a
        // stereo clip gives 100 here and 200 floats below.
        EXPECT_EQ(clip->samples(), 100);
        EXPECT_FLOAT_EQ(clip->length(), 100.0f / c.format.rate);
        EXPECT_EQ(clip->loadState(), Engine::AudioDataLoadState::Loaded);
        ASSERT_EQ(clip->data().size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i)
            EXPECT_NEAR(clip->data()[i], samples[i], c.tolerance) << i;
    }
}

// A refusal gives a null clip and an error line that starts with the clip's path. The 30-byte case
// stops short of the 44 bytes a plain WAV header takes.
TEST(AudioClipTest, RefusesWhatItDoesNotReadWithALogLine) {
    std::string stereo = WavBytes({16, 2}, TarnTest::Level(0.1f, 10, 2));
    std::string threeChannels = WavBytes({16, 3}, TarnTest::Level(0.1f, 10, 3));
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a sound", "hello, this is not a sound file at all"},
        {"three channels", threeChannels},
        {"truncated header", stereo.substr(0, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a line logged by an earlier one cannot satisfy the check.
        Engine::LogCapture log;
        EXPECT_FALSE(AudioClip::Decode(c.bytes, "sounds/Bad.wav"));
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Audio] sounds/Bad.wav: "));
    }
}

TEST(AudioClipTest, AHeaderClaimingMoreFramesThanItHoldsGivesTheFramesThere) {
    WavFormat format{16, 1};
    // Claims a million 16-bit mono frames while only 40 follow; the clip's size must come from the
    // data present, not from this number.
    format.claimedBytes = 2 * 1'000'000;
    auto clip = AudioClip::Decode(WavBytes(format, TarnTest::Level(0.5f, 40)), "sounds/Short.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), 40);
    EXPECT_EQ(clip->data().size(), 40u);
}

// Both calls can be repeated, but the counters move only on a real change. Decoding counts as load
// 1, the second unload returns false and leaves the unload count at 1, and of the two loads after
// it only the first decodes, which makes 2.
TEST(AudioClipTest, UnloadDropsTheSamplesAndLoadDecodesThemAgain) {
    auto clip = AudioClip::Decode(WavBytes({16, 1}, TarnTest::Level(0.25f, 64)), "sounds/Tap.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->loadCount(), 1);
    EXPECT_TRUE(clip->UnloadAudioData());
    EXPECT_FALSE(clip->UnloadAudioData()) << "already unloaded";
    EXPECT_EQ(clip->loadState(), Engine::AudioDataLoadState::Unloaded);
    EXPECT_TRUE(clip->data().empty());
    EXPECT_EQ(clip->samples(), 64) << "its facts stay";
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_TRUE(clip->LoadAudioData());
    EXPECT_EQ(clip->loadCount(), 2);
    EXPECT_EQ(clip->unloadCount(), 1);
    ASSERT_EQ(clip->data().size(), 64u);
    EXPECT_NEAR(clip->data()[10], 0.25f, 1e-4f);
}

}  // namespace
