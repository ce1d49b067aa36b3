// The sound channel's loops: kept from PlayLoop until StopLoop, and only by their own channel.
#include <gtest/gtest.h>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"

namespace {

TEST(VixAudioPlayerTest, ALoopPlaysUntilItsOwnChannelStopsIt) {
    std::vector<std::string> seen;
    Vix::VixAudioManager::SetListener(
        [&](const Vix::AudioInstruction& i) { seen.push_back(i.Operation + " " + i.Key + " " + i.Detail); });
    Vix::VixAudioPlayer channel;
    Vix::VixAudioPlayer other;
    auto rain = channel.PlayLoop("SFX/Rain", 0, 1);
    auto wind = channel.PlayLoop("SFX/Wind", 0.5f, 0.8f);
    ASSERT_EQ(channel.Loops().size(), 2u);
    EXPECT_TRUE(rain->IsPlaying());
    EXPECT_EQ(wind->Volume(), 0.8f);

    Engine::LogCapture log;
    EXPECT_FALSE(other.StopLoop(rain)) << "another channel's track";
    EXPECT_TRUE(log.Contains("StopLoop: the track is not one of this channel's loops"));
    EXPECT_TRUE(rain->IsPlaying());

    EXPECT_TRUE(channel.StopLoop(rain));
    EXPECT_FALSE(rain->IsPlaying());
    EXPECT_FALSE(channel.StopLoop(rain)) << "stopped once";
    EXPECT_EQ(channel.Loops().size(), 1u);
    EXPECT_EQ(seen, (std::vector<std::string>{"PlayLoop SFX/Rain fade 0 volume 1",
                                              "PlayLoop SFX/Wind fade 0.5 volume 0.8",
                                              "StopLoop SFX/Rain fade 0.5"}));
    Vix::VixAudioManager::SetListener(nullptr);
}

}  // namespace
