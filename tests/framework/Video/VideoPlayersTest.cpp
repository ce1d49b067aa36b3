/*
 * Drives the video players frame by frame through preparing, playing, pausing, seeking, ending and
 * failing. Rig builds the wired object for most tests, and World ticks then move the video and
 * audio clocks by a known step. Both a finished video and a failed one remove the player's object,
 * but just the finished one calls back. After a removal the Rig's plain pointers must not be
 * followed; its object Ref is there to ask whether the object still exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Video/CameraVideoPlayer.h"
#include "framework/Video/TextureVideoPlayer.h"

using namespace Engine;
using Basalt::Video::BaseVideoPlayer;
using Basalt::Video::CameraVideoPlayer;
using Basalt::Video::TextureVideoPlayer;

namespace {

// A quarter of a second is exact in binary, so sums of frames carry no rounding: four frames are
// exactly one second.
constexpr float kDt = 0.25f;

// A texture player wired as scene data would: the engine player and an audio source on the same
// object, made before the player's creation handler runs.
template <class P>
struct Rig {
    GameObject* go = GameObject::Create("Video");
    VideoPlayer* video = go->AddComponent<VideoPlayer>();
    AudioSource* audio = go->AddComponent<AudioSource>();
    P* player = nullptr;
    // Initialised from go, which therefore has to be declared before it.
    Ref<GameObject> object{go};
    int finished = 0;
    explicit Rig(bool debug = false) {
        // Keeps the source silent until the player starts it, so that isPlaying tells something
        // about the player.
        audio->SetPlayOnAwake(false);
        audio->SetClip(AudioClip::Create("Track", 1, 1000, std::vector<float>(200000, 0.1f)));
        GameObject* holder = GameObject::Create("Holder");
        holder->SetActive(false);  // so the fields are set before the creation handler
        // Under an inactive parent the new component's creation handler waits. Without this it
        // would run inside AddComponent, before the three fields below are set.
        go->transform()->SetParent(holder->transform());
        player = go->AddComponent<P>();
        player->m_videoPlayer = video;
        player->m_audioSource = audio;
        player->m_isDebug = debug;
        // Leaving the inactive holder activates the object and lets the creation handler run, now
        // with its fields filled.
        go->transform()->SetParent(nullptr);
        // Destroyed only after go has left it, since a parent takes its children along.
        Object::Destroy(holder);
        // The callback holds the Rig's address, so a Rig must stay where it was built and outlive
        // the player's last call.
        player->SetFinishedCallack([this] { ++finished; });
    }
};

}  // namespace

TEST(VideoPlayersTest, APreparedClipPlaysAtOnceWithItsTotalTimeAndFinishesByRemovingItself) {
    LogCapture log;
    Rig<TextureVideoPlayer> rig(true);
    // 125 seconds at 4 frames a second make the 500 frames logged below, and 125 seconds read as
    // 02:05.
    rig.player->PrepareByClip(std::make_shared<VideoClip>(125, 4));
    World::Get().Tick(kDt);  // prepared
    EXPECT_TRUE(rig.player->IsPlaying());
    EXPECT_TRUE(rig.video->isPlaying());
    EXPECT_TRUE(rig.audio->isPlaying());
    EXPECT_EQ("02:05", rig.player->TotalTime());
    EXPECT_EQ(
        (std::vector<std::string>{"OnPrepareCompleted", "FrameRate: 4", "FrameCount: 500", "Time: 125"}),
        log.Messages(LogType::Log));
    // 4 * 65 frames of 0.25 s are 65 seconds, shown as 01:05. At 4 video frames a second that is
    // frame 260 of 500, a progress of 0.52.
    World::Get().RunFrames(4 * 65, kDt);
    EXPECT_EQ("01:05", rig.player->NowTime());
    EXPECT_FLOAT_EQ(260.0f / 500.0f, rig.player->Progress());
    // 61 more seconds bring the total to 126, one past the clip's 125, so the end is surely
    // reached.
    World::Get().RunFrames(4 * 61, kDt);
    EXPECT_EQ(1, rig.finished);
    EXPECT_FALSE(rig.object);  // the whole object is gone
    EXPECT_TRUE(log.Contains("OnLoopPointReached: 500/500"));
}

TEST(VideoPlayersTest, AnEndNoticeBelowTheFrameCountIsIgnored) {
    Rig<TextureVideoPlayer> rig;
    rig.player->PrepareByClip(std::make_shared<VideoClip>(10, 30));
    World::Get().RunFrames(3, kDt);
    // Raised by hand while the clip, 10 s at 30 frames a second, is near the start of its 300
    // frames. The player must compare its position with the frame count rather than take the
    // notice at its word.
    rig.video->loopPointReached.Invoke(rig.video);
    World::Get().Tick(kDt);
    EXPECT_EQ(0, rig.finished);
    EXPECT_TRUE(rig.object);
    EXPECT_TRUE(rig.player->IsPlaying());
}

TEST(VideoPlayersTest, PauseThenPlayCarriesTheAudioOnWithTheVideo) {
    Rig<TextureVideoPlayer> rig;
    rig.player->PrepareByClip(std::make_shared<VideoClip>(60, 30));
    World::Get().RunFrames(8, kDt);
    rig.player->Pause();
    EXPECT_TRUE(rig.audio->isPaused());
    World::Get().RunFrames(8, kDt);
    // Both times are read after the paused frames, so the checks below measure just the 8 * 0.25 =
    // 2 seconds that follow Play.
    const double videoAtPause = rig.video->time();
    const float audioAtPause = rig.audio->time();
    rig.player->Play();
    World::Get().RunFrames(8, kDt);
    EXPECT_DOUBLE_EQ(videoAtPause + 2.0, rig.video->time());
    EXPECT_NEAR(audioAtPause + 2.0f, rig.audio->time(), 1e-3);
    // Both clocks started together (within a frame) and neither ran while paused.
    EXPECT_NEAR(rig.video->time(), rig.audio->time(), kDt + 1e-3);
}

TEST(VideoPlayersTest, ASeekIsReportedAndMovesTheAudioAndAnErrorRemovesThePlayerWithoutCallingBack) {
    LogCapture log;
    Rig<TextureVideoPlayer> rig(true);
    rig.player->PrepareByClip(std::make_shared<VideoClip>(20, 10));
    World::Get().RunFrames(2, kDt);
    int seeks = 0;
    // Its address serves as the callback's key and its value is never read. Static storage keeps
    // that address from being reused by another object.
    static const char key = 0;
    rig.video->seekCompleted.Add(Callback<VideoPlayer*>::Make(&key, [&seeks](VideoPlayer*) { ++seeks; }));
    rig.video->SetTime(12.5);
    EXPECT_EQ(0, seeks);  // reported in the frame's render phase
    // A frame of zero length delivers the seek notice without moving either clock, so the audio
    // can be compared with 12.5 itself.
    World::Get().Tick(0);
    EXPECT_EQ(1, seeks);
    // 12.5 s at 10 frames a second is frame 125.
    EXPECT_TRUE(log.Contains("OnSeekCompleted: 125"));
    EXPECT_NEAR(12.5f, rig.audio->time(), 1e-3);

    Rig<CameraVideoPlayer> broken(true);
    bool clicked = false;
    broken.player->SetClickedCallack([&clicked] { clicked = true; });
    broken.player->PrepareByUrl("file:///nowhere/at/all.webm");
    // The error is already logged when PrepareByUrl returns; the object's removal is checked after
    // the next frame.
    EXPECT_TRUE(log.Contains("OnErrorReceived: cannot open the URL file:///nowhere/at/all.webm"));
    World::Get().Tick(kDt);
    EXPECT_FALSE(broken.object);
    EXPECT_EQ(0, broken.finished);
    EXPECT_FALSE(clicked);
}

TEST(VideoPlayersTest, TheCameraPlayerShowsItsSkipControlAndCallsBackOnClick) {
    GameObject* skip = GameObject::Create("Skip");
    // Starts hidden, so finding it active later shows that the player switched it on.
    skip->SetActive(false);
    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    GameObject* go = GameObject::Create("Video", holder->transform());
    auto* video = go->AddComponent<VideoPlayer>();
    auto* player = go->AddComponent<CameraVideoPlayer>();
    player->m_videoPlayer = video;
    player->m_skipButton = skip;
    // The creation handler runs here, when the object leaves the inactive holder, and finds
    // m_skipButton already set.
    go->transform()->SetParent(nullptr);
    EXPECT_TRUE(skip->activeSelf());
    player->OnClicked(skip);  // no callback: nothing
    int clicks = 0;
    player->SetClickedCallack([&clicks] { ++clicks; });
    player->OnClicked(skip);
    EXPECT_EQ(1, clicks);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    player->Initialize(camera);
    EXPECT_EQ(camera, video->targetCamera());
    EXPECT_EQ(VideoRenderMode::CameraFarPlane, video->renderMode());
}
