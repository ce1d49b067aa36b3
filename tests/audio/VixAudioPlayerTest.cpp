// The sound channel: one-shots by index, delays, tracks that come back by the clip's end, loops
// stopped with and without a fade, channel volume, haptics, routing, and the checked content
// faults; each request reported to the hook first.
#include <gtest/gtest.h>

#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioTrack.h"
#include "engine/app/Application.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "tests/audio/AudioRig.h"

namespace {

using TarnTest::AudioRig;

// Plays keys on the sound channel and follows the tracks that carry them: taken from a shared
// pool, driven while the world runs, and handed back when a clip or fade ends. The fixture starts
// the audio manager on the rig's setting, so each test begins with a filled pool. Tests advance
// time with Run and then look at the pool count, the track's source, the log or the samples the
// sink caught. Those that read samples must call Listen before playing, because sample times count
// from then.
class VixAudioPlayerTest : public AudioRig {
protected:
    VixAudioPlayerTest() { Init(); }
    // Counts the tracks waiting in the pool, not all that exist: taking one lowers it, returning
    // one raises it.
    int PooledTracks() { return Vix::VixAudioManager::I()->Pool().Count(); }
};

TEST_F(VixAudioPlayerTest, PlayOneShotAnswersTheClipIndexOrMinusOne) {
    struct Case {
        const char* key;
        int assign;
        // An assigned index of -1 leaves the choice to chance, so SFX/Three may answer any of its
        // three clips; a missing key and a key without clips both answer -1.
        std::vector<int> answers;  // any of these
    } cases[] = {
        {"SFX/Missing", -1, {-1}},    {"SFX/Empty", -1, {-1}}, {"SFX/One", -1, {0}},
        {"SFX/Three", -1, {0, 1, 2}}, {"SFX/Three", 1, {1}},   {"SFX/Three", 2, {2}},
    };
    Engine::Random::InitState(3);
    for (const Case& c : cases) {
        // Eight tries check that a random answer stays in range; they do not require every clip to
        // come up.
        for (int i = 0; i < 8; ++i) {
            int got = Sound().PlayOneShot(c.key, c.assign);
            EXPECT_NE(std::find(c.answers.begin(), c.answers.end(), got), c.answers.end())
                << c.key << " assign " << c.assign << " gave " << got;
        }
    }
}

TEST_F(VixAudioPlayerTest, EachRequestIsReportedBeforeItPlaysWithItsClip) {
    std::vector<std::string> seen;
    Vix::VixAudioManager::SetListener([&](const Vix::AudioInstruction& i) {
        seen.push_back(i.Operation + " " + i.Key + " " + i.Detail + " " + std::to_string(i.Clip));
    });
    Sound().PlayOneShot("SFX/Three", 2);
    // A key that does not exist is still reported, with clip -1, even though nothing plays.
    Sound().PlayOneShot("SFX/Missing");
    auto loop = Sound().PlayLoop("SFX/Loop", 0.5f, 0.8f);
    Sound().StopLoop(loop, 0);
    // The double space is the empty detail of a one-shot. A stop names no clip, so it ends in -1.
    EXPECT_EQ(seen, (std::vector<std::string>{"PlayOneShot SFX/Three  2", "PlayOneShot SFX/Missing  -1",
                                              "PlayLoop SFX/Loop fade 0.5 volume 0.8 0",
                                              "StopLoop SFX/Loop fade 0 -1"}));
}

TEST_F(VixAudioPlayerTest, OneShotsPlayAtTheChannelVolumeOnceNotTwice) {
    // The default track keeps its own volume at 1: a 0.5 level clip at channel volume 0.5 is
    // heard at 0.25, not at 0.125.
    Listen();
    Sound().SetVolume(0.5f);
    Sound().PlayOneShot("SFX/Three", 0);
    Run(0.8f);
    // At 0.7 s the one-second clip is still playing, and the half second that a volume change may
    // take to fade in is over.
    EXPECT_NEAR(HeardAt(0.7f), 0.25f, 1e-3f);
}

TEST_F(VixAudioPlayerTest, ADelayedKeyIsHeardAfterItsDelayAndItsTrackComesBackAtTheClipsEnd) {
    Listen();
    int pooled = PooledTracks();
    auto track = Sound().PlayOneShotWithSrc("SFX/Delayed", 0, 1);
    ASSERT_TRUE(track) << "returned at once";
    EXPECT_EQ(PooledTracks(), pooled - 1);
    // The delay is 0.4 s and the clip lasts 1 s, so sound is due from 0.4 to 1.4 s. The samples at
    // 0.35, 0.45, 1.35 and 1.5 s lie just on either side of those two edges.
    Run(1.6f);
    EXPECT_EQ(HeardAt(0.35f), 0.0f) << "silent during the delay";
    EXPECT_NEAR(HeardAt(0.45f), 0.5f, 1e-3f);
    EXPECT_NEAR(HeardAt(1.35f), 0.5f, 1e-3f);
    EXPECT_EQ(HeardAt(1.5f), 0.0f) << "one second of clip after the delay";
    EXPECT_EQ(PooledTracks(), pooled) << "back in the pool";
    EXPECT_FALSE(track->IsHandling());
}

TEST_F(VixAudioPlayerTest, AOneShotTrackComesBackAtTheLatestTwoSecondsAfterItsClip) {
    int pooled = PooledTracks();
    auto track = Sound().PlayOneShotWithSrc("SFX/One", 0, 1);
    track->GetAudioSource()->SetPitch(0.1f);  // the clip would take five seconds now
    // The limit comes from the clip's plain length and ignores pitch: 0.5 s + 2 s = 2.5 s. The
    // track is still out at 2.4 s and back by 2.6 s.
    Run(2.4f);
    EXPECT_EQ(PooledTracks(), pooled - 1);
    Run(0.2f);
    EXPECT_EQ(PooledTracks(), pooled) << "0.5 s of clip + 2 s";
}

TEST_F(VixAudioPlayerTest, ThePoolGrowsByOneAndHandsOutTheLastReturnedTrack) {
    Sound().PlayOneShot("SFX/One");  // the default track
    Run(0.1f);
    std::vector<Vix::VixAudioPlayer::TrackRef> loops;
    while (PooledTracks() > 0) loops.push_back(Sound().PlayLoop("SFX/Loop", 0, 1));
    // With the pool drained, the five tracks are the default one, which is not pooled, and four
    // loops. The next loop makes a sixth, so stopping all the loops leaves five in the pool.
    EXPECT_EQ(Sound().Tracks().size(), 5u);
    loops.push_back(Sound().PlayLoop("SFX/Loop", 0, 1));
    EXPECT_EQ(Sound().Tracks().size(), 6u) << "one more made";
    // With no fade each track returns at once, in list order, so the last loop's track is the
    // latest one in and the first to be handed out again.
    for (auto& loop : loops) Sound().StopLoop(loop, 0);
    EXPECT_EQ(PooledTracks(), 5);
    auto last = loops.back();
    EXPECT_EQ(Sound().PlayLoop("SFX/Loop", 0, 1).get(), last.get());
}

TEST_F(VixAudioPlayerTest, StopLoopFadesOverHalfASecondOrStopsAtOnce) {
    int pooled = PooledTracks();
    auto faded = Sound().PlayLoop("SFX/Loop", 0, 1);
    auto cut = Sound().PlayLoop("SFX/Loop", 0, 1);
    Run(0.1f);
    // Without a duration the stop uses the default half second, while 0 skips the fade and frees
    // the track inside the call.
    EXPECT_TRUE(Sound().StopLoop(faded));
    EXPECT_TRUE(Sound().StopLoop(cut, 0));
    EXPECT_FALSE(cut->IsHandling()) << "returned at once";
    // Only the cut loop is back; a fading track stays out of the pool until its fade is done.
    EXPECT_EQ(PooledTracks(), pooled - 1);
    // Halfway through the fade the volume must be strictly between 0 and 1; the next run passes
    // 0.5 s and ends it.
    Run(0.25f);
    EXPECT_TRUE(faded->IsHandling());
    float mid = faded->GetAudioSource()->volume();
    EXPECT_GT(mid, 0.0f);
    EXPECT_LT(mid, 1.0f);
    Run(0.3f);
    EXPECT_FALSE(faded->IsHandling());
    EXPECT_FALSE(faded->gameObject()->activeSelf()) << "inactive in the pool";
    EXPECT_EQ(PooledTracks(), pooled);
}

TEST_F(VixAudioPlayerTest, StopLoopRefusesAnotherChannelsTrack) {
    auto rain = Sound().PlayLoop("SFX/Loop", 0, 1);
    Engine::LogCapture log;
    // The track belongs to the sound channel, so the ambience channel returns false, logs it and
    // leaves the loop playing.
    EXPECT_FALSE(Vix::VixAudioManager::I()->Ambience().StopLoop(rain));
    EXPECT_TRUE(log.Contains("Try to stop a track which is not belong to this player!"));
    EXPECT_TRUE(rain->IsPlaying());
}

TEST_F(VixAudioPlayerTest, SetVolumeFadesEveryLoopOfTheChannel) {
    auto loop = Sound().PlayLoop("SFX/Loop", 0, 1);
    Run(0.1f);
    EXPECT_FLOAT_EQ(loop->GetAudioSource()->volume(), 1);
    Sound().SetVolume(0.5f);
    Run(0.25f);
    // The fade from 1 to 0.5 is still under way after 0.25 s and has finished by 0.55 s.
    EXPECT_GT(loop->GetAudioSource()->volume(), 0.5f);
    Run(0.3f);
    // The source plays at the track's own volume times the channel's, 1 x 0.5, so only the
    // source's value changes.
    EXPECT_FLOAT_EQ(loop->GetAudioSource()->volume(), 0.5f);
    EXPECT_FLOAT_EQ(loop->Volume(), 1) << "the track's own volume stays";
    Sound().SetMute(true);
    EXPECT_TRUE(Sound().GetMute());
}

TEST_F(VixAudioPlayerTest, ATrackTakenOverByAnotherPlayIsLeftAloneByTheFirstSequence) {
    // A one-shot's track stopped early goes back to the pool, and the next loop takes it; the
    // one-shot's sequence, ending later, must not hand the loop's track back.
    auto first = Sound().PlayOneShotWithSrc("SFX/One", 0, 1);
    Run(0.1f);
    Sound().StopLoop(first, 0);
    auto loop = Sound().PlayLoop("SFX/Loop", 0, 1);
    // An assert, because the checks below mean nothing unless the loop really reuses the
    // one-shot's track.
    ASSERT_EQ(loop.get(), first.get()) << "the same track, taken again";
    // Long enough to pass both the one-shot's clip end at 0.5 s and its latest return at 2.5 s,
    // the moments when the old sequence could act on the track.
    Run(3.0f);
    EXPECT_TRUE(loop->IsHandling());
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_EQ(loop->Key(), "SFX/Loop");
}

TEST_F(VixAudioPlayerTest, HapticsPlayOnlyForTheSoundChannelWithTheOptionOnAListedPlatform) {
    struct Case {
        Engine::RuntimePlatform platform;
        bool option;
        bool ambience;
        // The rows change one condition at a time from the Windows row that plays: the option off,
        // the ambience channel, then a platform without haptics. Each of these alone is enough to
        // silence the effect.
        std::vector<std::string> played;
    } cases[] = {
        {Engine::RuntimePlatform::Android, true, false, {"Preset HeavyImpact"}},
        {Engine::RuntimePlatform::WindowsPlayer, true, false, {"Preset Success"}},
        {Engine::RuntimePlatform::WindowsPlayer, false, false, {}},
        {Engine::RuntimePlatform::WindowsPlayer, true, true, {}},
        {Engine::RuntimePlatform::LinuxPlayer, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.platform) << " option " << c.option << " ambience " << c.ambience);
        Engine::Application::SetPlatform(c.platform);
        // Played effects add up, so each row starts from an empty list.
        Engine::Haptics::ClearPlayed();
        Vix::VixAudioManager::I()->SetVibration(c.option);
        (c.ambience ? Vix::VixAudioManager::I()->Ambience() : Sound()).PlayOneShot("SFX/Haptic");
        Run(0.05f);
        EXPECT_EQ(Engine::Haptics::Played(), c.played);
    }
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(VixAudioPlayerTest, ThreeDimensionalPlaysTakeThePanoramasSettingsAndThePlaceOfTheirTarget) {
    Vix::Audio3DSettings settings;
    settings.minDistance = 2;
    settings.maxDistance = 30;
    // The settings are replaced before the play, so that the new track takes its distances from
    // them.
    Vix::VixAudioManager::I()->ReplaceSpatialSettings(settings);
    auto* target = Engine::GameObject::Create("Bell")->transform();
    target->SetPosition(Engine::Vector3(4, 0, 0));
    auto track = Sound().PlayOnceIn3D("SFX/One", target, 0, 1);
    ASSERT_TRUE(track);
    // The target moves before any time has run, yet the track stays at x = 4: the place is read
    // during the play call itself.
    target->SetPosition(Engine::Vector3(9, 0, 0));
    Run(0.1f);
    EXPECT_TRUE(track->Is3D());
    EXPECT_EQ(track->GetAudioSource()->spatialBlend(), 1);
    EXPECT_EQ(track->GetAudioSource()->maxDistance(), 30);
    EXPECT_EQ(track->transform()->position().x, 4) << "placed once, not following";
    // Goes past the latest return of 0.5 s + 2 s, so the track is back in the pool and its 3-D
    // state has been reset.
    Run(3);
    EXPECT_FALSE(track->IsHandling());
    EXPECT_FALSE(track->Is3D()) << "back to 2-D in the pool";
}

TEST_F(VixAudioPlayerTest, FaultsOfContentAreLoggedOnceAndPlayNothing) {
    Engine::LogCapture log;
    EXPECT_EQ(Sound().PlayOneShot("SFX/One", 3), -1) << "a clip number past the key's clips";
    // The same fault again: it still answers -1 but adds no second warning.
    EXPECT_EQ(Sound().PlayOneShot("SFX/One", 3), -1);
    EXPECT_FALSE(Sound().PlayOnceIn3D("SFX/Missing", nullptr, 0, 1)) << "3-D without data";
    EXPECT_FALSE(Sound().PlayIn3DLoop("SFX/Missing", nullptr, 0, 1));
    auto before = Sound().MixerGroup();
    Vix::VixAudioManager::I()->SetEnviormentMixer("Cellar");
    EXPECT_EQ(Sound().MixerGroup(), before) << "no match: the group stays";
    // The name matches the last part of the mixer path, "Study" from "Master/SoundDefault/Study".
    Vix::VixAudioManager::I()->SetEnviormentMixer("Study");
    EXPECT_EQ(Sound().MixerGroup()->name(), "Study");
    Run(0.1f);
    // Five faulty calls leave four warnings: one for the repeated clip number, one for each of the
    // two 3-D plays, and one for the unknown mixer.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 4u) << ::testing::PrintToString(log.Messages());
    // Comes after the count and is logged as an error, so it does not belong to the four warnings.
    EXPECT_FALSE(Sound().PlayOneShotWithSrc("SFX/Empty", 0, 1));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Can get any audioClip from key: SFX/Empty"));
}

TEST_F(VixAudioPlayerTest, PlayingEveryClipPushesItOnTheUnloadList) {
    Sound().PlayOneShot("SFX/Three", 0);
    Sound().PlayOneShot("SFX/Three", 1);
    Run(0.1f);
    // The list holds the clips in the order they were played, and the third clip, never played, is
    // not on it.
    EXPECT_EQ(Sound().UnloadList().Clips(), (std::vector<Clip>{three[0], three[1]}));
    // A known key with no track playing gives an empty list, while an unknown key gives null, so
    // callers must test the pointer before using it.
    EXPECT_TRUE(Sound().SearchExistTrack("SFX/Loop")->empty());
    auto loop = Sound().PlayLoop("SFX/Loop", 0, 1);
    EXPECT_EQ(Sound().SearchExistTrack("SFX/Loop")->size(), 1u);
    EXPECT_FALSE(Sound().SearchExistTrack("SFX/Missing"));
}

}  // namespace
