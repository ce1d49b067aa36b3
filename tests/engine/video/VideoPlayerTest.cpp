/*
 * Drives a VideoPlayer frame by frame with a fixed time step and checks its prepare, play, pause
 * and stop behaviour. Each test builds a rig whose listeners add one text per event, then mixes
 * player calls with World ticks and compares the clock, the state flags and the event list. The
 * world, the time scale and the list of render texture formats are global, so a test that changes
 * the scale or the formats puts them back itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/render/SystemInfo.h"
#include "engine/video/VideoPlayer.h"

using namespace Engine;

namespace {
constexpr float kDt = 0.25f;  // whole quarters keep the clock exact

// Both listeners capture this, so a rig must stay at its address while the world ticks.
struct PlayerRig {
    GameObject* go = GameObject::Create("Video");
    VideoPlayer* player = go->AddComponent<VideoPlayer>();
    std::vector<std::string> events;
    PlayerRig() {
        static const char key = 0;
        // The text depends on isPlaying() during the callback, which tells a bare Prepare() from a
        // preparation that Play() began.
        player->prepareCompleted.Add(Callback<VideoPlayer*>::Make(&key, [this](VideoPlayer* p) {
            events.push_back(p->isPlaying() ? "prepared, playing" : "prepared");
        }));
        player->loopPointReached.Add(Callback<VideoPlayer*>::Make(
            &key, [this](VideoPlayer* p) { events.push_back("end t=" + std::to_string(p->time())); }));
    }
};
}  // namespace

TEST(VideoPlayerTest, PreparesAfterItsFramesThenPlaysToTheClampedEndOnce) {
    PlayerRig rig;
    VideoPlayer* p = rig.player;
    // 1.1 s is no multiple of the step: the fifth tick would reach 1.25 and has to be clamped. At
    // 30 frames per second the clip holds 33 frames.
    p->SetClip(std::make_shared<VideoClip>(1.1, 30));
    p->SetPrepareFrames(2);
    p->Prepare();
    EXPECT_FALSE(p->isPrepared());
    EXPECT_TRUE(p->isPreparing());
    World::Get().Tick(kDt);
    EXPECT_FALSE(p->isPrepared());
    World::Get().Tick(kDt);
    EXPECT_TRUE(p->isPrepared());
    EXPECT_EQ(std::vector<std::string>{"prepared"}, rig.events);

    p->Play();
    std::vector<double> times;
    // Seven ticks run two past the end, which shows that the time stays at 1.1 and that the end
    // event is not raised again.
    for (int i = 0; i < 7; ++i) {
        World::Get().Tick(kDt);
        times.push_back(p->time());
    }
    EXPECT_EQ((std::vector<double>{0.25, 0.5, 0.75, 1.0, 1.1, 1.1, 1.1}), times);
    EXPECT_FALSE(p->isPlaying());
    ASSERT_EQ(2u, rig.events.size());
    EXPECT_EQ("end t=1.100000", rig.events[1]);
    EXPECT_EQ(33u, p->clip()->frameCount());
    EXPECT_EQ(33u, p->frame());  // played to its end: one past the last picture
}

TEST(VideoPlayerTest, PlayPreparesFirstPauseHoldsTheClockStopRewindsAndTimeScaleApplies) {
    PlayerRig rig;
    VideoPlayer* p = rig.player;
    p->Play();  // no clip: nothing
    World::Get().Tick(kDt);
    EXPECT_TRUE(rig.events.empty());

    p->SetClip(std::make_shared<VideoClip>(10, 30));
    p->Play();
    World::Get().Tick(kDt);  // prepared and started; time starts in the next frame
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(0.0, p->time());
    World::Get().Tick(kDt);
    EXPECT_EQ(0.25, p->time());

    p->Pause();
    World::Get().RunFrames(3, kDt);
    EXPECT_EQ(0.25, p->time());
    EXPECT_TRUE(p->isPrepared());

    // Scale 2 turns a 0.25 step into 0.5, so the clock goes from 0.25 to 0.75.
    Time::SetTimeScale(2);
    p->Play();
    World::Get().Tick(kDt);
    EXPECT_EQ(0.75, p->time());
    Time::SetTimeScale(1);

    // Unlike Pause(), Stop() also drops the preparation, hence the new Prepare() below.
    p->Stop();
    EXPECT_EQ(0.0, p->time());
    EXPECT_FALSE(p->isPrepared());
    EXPECT_FALSE(p->isPlaying());

    // Another clip drops the preparation of the one before.
    p->Prepare();
    World::Get().Tick(kDt);
    EXPECT_TRUE(p->isPrepared());
    p->SetClip(std::make_shared<VideoClip>(2, 30));
    EXPECT_FALSE(p->isPrepared());
}

TEST(VideoPlayerTest, ZeroPrepareFramesCompleteInsideTheCallAndTheDeviceFormatsCanBeNarrowed) {
    PlayerRig rig;
    rig.player->SetClip(std::make_shared<VideoClip>(1, 30));
    // With no frames to wait for, Prepare() raises its event before it returns, so no tick is
    // needed.
    rig.player->SetPrepareFrames(0);
    rig.player->Prepare();
    EXPECT_TRUE(rig.player->isPrepared());
    EXPECT_EQ(1u, rig.events.size());

    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
    // This replaces the global list of formats; the Reset() below brings ARGBHalf back.
    SystemInfo::SetSupportedRenderTextureFormats({RenderTextureFormat::ARGB32});
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
    World::Get().Reset();
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
}
