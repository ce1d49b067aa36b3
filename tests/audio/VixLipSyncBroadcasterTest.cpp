// The broadcaster: the baked mouth of a key's clip, passed on frame by frame, and the warnings for a
// key or a clip without one (the mouth then rests).
#include <gtest/gtest.h>

#include <vector>

#include "audio/VixLipSyncBroadcaster.h"
#include "engine/core/Debug.h"
#include "tests/audio/AudioRig.h"

namespace {

class VixLipSyncBroadcasterTest : public TarnTest::AudioRig {
protected:
    VixLipSyncBroadcasterTest() {
        auto voiced = Entry("Voice/Line", {Constant("Line", 1)});
        // Ten data frames a second and two of them, so the baked mouth lasts 0.2 s, much less than
        // the clip's 1 s.
        voiced->lipBakedDatas = {Engine::LipSyncData::Create(10, {"A"}, {1, 1}, {0.5f, 0.6f})};
        setting->Sound.Datas.push_back(voiced);
        Init();
        lipSync = Vix::VixLipSyncBroadcaster::I();
        // Keeping the index is enough to follow the mouth: 0 and 1 are the two baked frames, and
        // -1 is the mouth at rest.
        lipSync->OnLipSync.Add(Engine::Callback<const Engine::LipSyncFrame&>::Make(
            this, [this](const Engine::LipSyncFrame& f) { frames.push_back(f.index); }));
    }
    Vix::VixLipSyncBroadcaster* lipSync = nullptr;
    std::vector<int> frames;
    Engine::LogCapture log;
};

TEST_F(VixLipSyncBroadcasterTest, TheClipsMouthIsPassedOnEachFrame) {
    const auto& clips = Vix::VixAudioManager::I()->Data().GetClips("Voice/Line");
    lipSync->PlayLipSync("Voice/Line", clips[0]);
    Run(0.25f);  // 60 frames a second over two data frames of 0.1 s, then the rest
    // Frames 1 to 5 (up to 5/60 s) show data frame 0, and frames 6 to 11 (0.1 s up to 11/60 s)
    // show data frame 1. Frame 12 reaches 0.2 s and sends the rest once; the last three of the 15
    // frames send nothing.
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, -1}));
}

TEST_F(VixLipSyncBroadcasterTest, AKeyOrClipWithoutAMouthWarnsAndRestsTheMouth) {
    const auto& clips = Vix::VixAudioManager::I()->Data().GetClips("Voice/Line");
    struct Case {
        const char* key;
        std::shared_ptr<Engine::AudioClip> clip;
        const char* warning;
    } cases[] = {
        {"Voice/Nowhere", clips[0],
         "VixLipSyncBroadcaster.PlayLipSync: Audio data not found. audio key: Voice/Nowhere"},
        {"SFX/One", Vix::VixAudioManager::I()->Data().GetClips("SFX/One")[0],
         "VixLipSyncBroadcaster.PlayLipSync: Clip not found. audio key: SFX/One"},
        {"Voice/Line", Constant("Other", 1),
         "VixLipSyncBroadcaster.PlayLipSync: Clip not found. audio key: Voice/Line"},
    };
    for (const Case& c : cases) {
        // A real mouth is moving before each bad call, so the test also proves that the call stops
        // it. Its frames are then cleared to leave just what the bad call sends.
        lipSync->PlayLipSync("Voice/Line", clips[0]);
        Run(0.05f);
        frames.clear();
        lipSync->PlayLipSync(c.key, c.clip);
        EXPECT_TRUE(log.Contains(Engine::LogType::Warning, c.warning)) << c.key;
        // No frame has run since the call, so the resting mouth is sent from within PlayLipSync
        // itself.
        EXPECT_EQ(frames, std::vector<int>{-1}) << c.key;
        EXPECT_FALSE(lipSync->Player()->IsPlaying());
    }
}

}  // namespace
