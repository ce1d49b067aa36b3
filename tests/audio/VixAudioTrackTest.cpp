// Tracks, the shared pool and the unload list: stops and their callbacks, volumes through the
// owning channel, pause and resume, and the audio device changing under playing and paused tracks.
#include <gtest/gtest.h>

#include "audio/VixAudioTrack.h"
#include "audio/VixAudioTrackPool.h"
#include "audio/VixAudioUnload.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "tests/audio/AudioRig.h"

namespace {

using TarnTest::AudioRig;

class VixAudioTrackTest : public AudioRig {
protected:
    // Init works with the rig's setting as it stands, so a fixture that needs entries of its own
    // has to add them before this call, as the lip-sync and music fixtures do.
    VixAudioTrackTest() { Init(); }
};

TEST_F(VixAudioTrackTest, AnEmptyPoolMakesOneTrackAndTheLastRecycledComesOutFirst) {
    auto* tmpl = Engine::GameObject::Create("audioTrack");
    tmpl->AddComponent<Engine::AudioSource>();
    tmpl->AddComponent<Vix::VixAudioTrack>();
    Vix::VixAudioTrackPool pool(tmpl, nullptr, 2);
    EXPECT_EQ(pool.Count(), 2);
    Vix::VixAudioTrack* a = pool.Get();
    Vix::VixAudioTrack* b = pool.Get();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_EQ(pool.Count(), 0);
    // Both prepared tracks are out, so the pool has to copy the template here. The count stays 0
    // because the new track goes straight to the caller.
    Vix::VixAudioTrack* c = pool.Get();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    EXPECT_EQ(pool.Count(), 0) << "exactly one made";
    // The order c, a, b matters: the pool works as a stack, so the next Get hands back b, the last
    // one in.
    pool.Recycle(c);
    pool.Recycle(a);
    pool.Recycle(b);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool.Get(), b);
    EXPECT_NE(c->GetAudioSource(), a->GetAudioSource()) << "each copy has its own source";
}

TEST_F(VixAudioTrackTest, TheSeventeenthClipUnloadsTheOldestAndARepushMovesAClipToTheEnd) {
    std::vector<Clip> clips;
    for (int i = 0; i < 17; ++i) clips.push_back(Constant("C" + std::to_string(i), 0.01f));
    Vix::VixAudioUnload plain(16), repushed(16);
    for (int i = 0; i < 16; ++i) plain.PushClipAndHandleUnload(clips[i]);
    EXPECT_EQ(clips[0]->loadState(), Engine::AudioDataLoadState::Loaded) << "16 fit";
    plain.PushClipAndHandleUnload(clips[16]);
    EXPECT_EQ(clips[0]->loadState(), Engine::AudioDataLoadState::Unloaded);
    EXPECT_EQ(plain.Clips().size(), 16u);
    // The first list has unloaded clip 0. Loading every clip again gives the second list a fresh
    // start, so a clip found unloaded below was unloaded by that list.
    for (const Clip& c : clips) c->LoadAudioData();
    for (int i = 0; i < 16; ++i) repushed.PushClipAndHandleUnload(clips[i]);
    // Pushing clip 0 again turns the order 0, 1 ... 15 into 1 ... 15, 0 without growing the list.
    // Clip 16 then pushes out clip 1, which is now the oldest.
    repushed.PushClipAndHandleUnload(clips[0]);
    repushed.PushClipAndHandleUnload(clips[16]);
    EXPECT_EQ(clips[0]->loadState(), Engine::AudioDataLoadState::Loaded);
    EXPECT_EQ(clips[1]->loadState(), Engine::AudioDataLoadState::Unloaded);
    repushed.PushClipAndHandleUnload(nullptr);
    EXPECT_EQ(repushed.Clips().size(), 16u);
}

TEST_F(VixAudioTrackTest, StopCallsBackOnceAfterItsFadeOrAtOnce) {
    struct Case {
        float fade;
        float callbackBy;
    } cases[] = {{0.5f, 0.5f}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade);
        auto track = Sound().PlayLoop("SFX/Loop", 0, 1);
        Run(0.1f);
        int calls = 0;
        track->Stop(c.fade, [&] { ++calls; });
        if (c.callbackBy > 0) {
            // After 0.4 s of the 0.5 s fade the callback must still be waiting. The run of 0.2 s
            // below brings the total to 0.6 s, past the end of the fade.
            Run(c.callbackBy - 0.1f);
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(track->IsStopping());
            track->SetVolume(1, 0);  // does not end the stop's fade
            Run(0.2f);
        }
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(track->IsPlaying());
        EXPECT_FALSE(track->Clip()) << "reset";
        // Longer than the whole fade, so a callback that was kept and made a second time would
        // show up here.
        Run(0.6f);
        EXPECT_EQ(calls, 1);
        Sound().StopLoop(track, 0);
    }
}

TEST_F(VixAudioTrackTest, ATracksSourcePlaysAtTrackTimesChannelVolume) {
    Sound().SetVolume(0.5f);
    auto track = Sound().PlayLoop("SFX/Loop", 0, 1);
    track->SetVolume(0.3f, 0);
    // 0.3 for the track times 0.5 for the channel; RealVolume answers the same product.
    EXPECT_FLOAT_EQ(track->GetAudioSource()->volume(), 0.15f);
    EXPECT_FLOAT_EQ(track->RealVolume(), 0.15f);
    Sound().StopLoop(track, 0);
    // StopLoop without a fade has already put the track back in the pool, though the test still
    // holds a pointer to it. From here on a volume change must leave the source silent, and a Stop
    // is logged as an error.
    Engine::LogCapture log;
    track->SetVolume(1, 0);
    EXPECT_EQ(track->GetAudioSource()->volume(), 0) << "a pooled track ignores volume changes";
    track->Stop(0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Stop a unhandling track"));
}

TEST_F(VixAudioTrackTest, PauseAndResumeContinueFromTheSamePosition) {
    auto track = Sound().PlayLoop("SFX/Loop", 0, 1);
    Run(0.5f);
    track->Pause(0.1f);
    // By now the 0.1 s fade is over, so the source is paused and the position read below is a
    // fixed one.
    Run(0.2f);
    Engine::AudioSource* source = track->GetAudioSource();
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(source->volume(), 0);
    int64_t at = source->timeSamples();
    Run(0.5f);
    EXPECT_EQ(source->timeSamples(), at);
    track->Resume(0.1f, 1);
    EXPECT_TRUE(source->isPlaying());
    Run(0.2f);
    EXPECT_FLOAT_EQ(source->volume(), 1);
    // 0.2 s at 48000 samples a second is 9600 samples; the margin of 960 is 0.02 s.
    EXPECT_NEAR(static_cast<double>(source->timeSamples() - at), 0.2 * 48000, 48000 * 0.02);
}

TEST_F(VixAudioTrackTest, ADeviceChangeResumesOnlyPlayingTracksAtTheirFormerLevel) {
    Sound().SetVolume(0.5f);
    auto playing = Sound().PlayLoop("SFX/Loop", 0, 0.8f);
    auto paused = Sound().PlayLoop("SFX/Loop", 0, 1);
    Run(0.3f);
    paused->Pause(0);
    Run(0.2f);
    Engine::LogCapture log;
    // The changes come 0.05 s apart. If a replay took its target from the source's momentary level
    // instead of the track's own 0.8, the level could drift with each change.
    for (int plug = 0; plug < 3; ++plug) {
        Engine::AudioSettings::RaiseConfigurationChanged(true);
        Run(0.05f);
    }
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_FLOAT_EQ(playing->GetAudioSource()->volume(), 0.4f) << "0.8 x 0.5, whatever the plugs";
    EXPECT_FLOAT_EQ(playing->Volume(), 0.8f);
    EXPECT_FALSE(paused->IsPlaying()) << "a paused loop stays paused";
    EXPECT_TRUE(paused->GetAudioSource()->isPaused());
    EXPECT_TRUE(log.Contains("Replay L at "));
}

}  // namespace
