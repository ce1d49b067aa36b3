// The music channel: the bar and layer arithmetic, plays and their clip lengths, the player and
// flow volumes, cross-fades at the bar's end, both vertical mixes, stingers, stops that keep or
// forget the entry, the device-change seek, and content faults that change nothing.
#include <gtest/gtest.h>

#include "audio/BGMManager.h"
#include "audio/MusicBars.h"
#include "audio/VixMusicPlayer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/IntroloopAudio.h"
#include "engine/audio/IntroloopPlayer.h"
#include "engine/core/Debug.h"
#include "tests/audio/AudioRig.h"

namespace {

using TarnTest::AudioRig;
using Vix::MusicBars::BarCrossFade;
using Vix::MusicBars::VerticalMixStart;

constexpr int kRate = Engine::AudioSystem::kSampleRate;

TEST(MusicBars, TheBarAroundThePositionAndTheSameFractionOfTheNewFirstBar) {
    // At 48000 samples a second the boundaries lie at 1, 2 and 3 s.
    const std::vector<int32_t> bars = {48000, 96000, 144000};
    struct Case {
        int64_t sample;
        float barStart, barEnd, fade, start;
        bool last;
    } cases[] = {
        // 4 s clips of 192000 samples: the bar 96000..144000 at 100000, 1/12 of the way in; the
        // new piece's first bar is 1 s, so it enters at 1/12 s.
        {100000, 2, 3, 3 - 100000.0f / kRate, 1.0f / 12, false},
        // Before the first boundary the bar starts at 0.
        {24000, 0, 1, 0.5f, 0.5f, false},
        // Past the last boundary the open bar ends with the clip.
        {168000, 3, 4, 0.5f, 0.5f, true},
    };
    for (const Case& c : cases) {
        // The position goes in twice, in samples and in seconds, and the two must agree. The bars
        // are passed by pointer, so the vector has to outlive this value.
        Vix::MusicBars::Playing playing{&bars, 192000, 4, c.sample, static_cast<float>(c.sample) / kRate};
        auto cross = BarCrossFade(playing, {48000, 192000, 4});
        EXPECT_FLOAT_EQ(cross.barStart, c.barStart) << c.sample;
        EXPECT_FLOAT_EQ(cross.barEnd, c.barEnd) << c.sample;
        EXPECT_NEAR(cross.fade, c.fade, 1e-5) << c.sample;
        EXPECT_NEAR(cross.startTime, c.start, 1e-5) << c.sample;
        EXPECT_EQ(cross.lastBar, c.last) << c.sample;
    }
}

TEST(MusicBars, LayerStartsAndUsableBars) {
    EXPECT_FLOAT_EQ(VerticalMixStart(5, 5, 3), 5) << "still in the old intro: the new loop's start";
    // The old loop began at 5 s, so 12 s is 7 s into it. The new loop begins at 4 s, and 4 + 7 =
    // 11.
    EXPECT_FLOAT_EQ(VerticalMixStart(5, 4, 12), 11);
    // Without an old intro the whole 7.5 s counts as loop time, added to the new loop's start at 2
    // s.
    EXPECT_FLOAT_EQ(VerticalMixStart(0, 2, 7.5f), 9.5f);
    // Bars need at least one position and must rise strictly. A first position of 0 is allowed; an
    // empty list, a repeated position and a falling one are refused.
    EXPECT_TRUE(Vix::MusicBars::AreValid({1}));
    EXPECT_TRUE(Vix::MusicBars::AreValid({0, 58800, 117600}));
    EXPECT_FALSE(Vix::MusicBars::AreValid({}));
    EXPECT_FALSE(Vix::MusicBars::AreValid({48000, 48000}));
    EXPECT_FALSE(Vix::MusicBars::AreValid({96000, 48000}));
}

// The fixture fills the setting with music entries, records the music operations the manager
// reports, and gives the tests short ways to the channel, its player and an entry's volume.
class VixMusicPlayerTest : public AudioRig {
protected:
    // `seconds` of a constant level with its loop from `boundary`.
    static std::shared_ptr<Vix::MusicAudioData> Music(const std::string& key, float seconds, float boundary,
                                                      std::vector<int32_t> bars, float level = 0.5f,
                                                      Vix::LoopMode mode = Vix::LoopMode::IntroThenLoop) {
        auto data = std::make_shared<Vix::MusicAudioData>();
        data->Key = key;
        data->Mode = mode;
        auto audio = std::make_shared<Engine::IntroloopAudio>();
        audio->audioClip = Constant(key, seconds, level);
        audio->introBoundary = boundary;
        data->IntroAudios = {audio};
        data->Bars = std::move(bars);
        return data;
    }

    VixMusicPlayerTest() {
        // A and B share one bar grid but differ in level. Five and Four have intros of 5 s and 4
        // s, so a vertical mix between them has to shift the position. The last entry's Unknown
        // mode makes it count as having no asset, although its audio is filled in like the
        // others'.
        setting->Music.Datas = {Music("Music/A", 4, 1, {48000, 96000, 144000}),
                                Music("Music/B", 4, 1, {48000, 96000, 144000}, 0.25f),
                                Music("Music/Five", 20, 5, {240000}),
                                Music("Music/Four", 20, 4, {192000}),
                                Music("Music/NoBars", 4, 0, {}),
                                Music("Music/Silent", 4, 0, {48000}, 0.5f, Vix::LoopMode::Unknown)};
        // Set before Init so that no report is missed. Other channels report through the same
        // listener, so the prefix keeps just the music operations.
        Vix::VixAudioManager::SetListener([this](const Vix::AudioInstruction& i) {
            if (i.Operation.starts_with("Music"))
                reports.push_back(i.Operation + " " + i.Key + " " + i.Detail);
        });
        Init();
    }
    // The listener belongs to the manager's class and captures this fixture. Left in place, it
    // would write into a destroyed object when a later test plays music.
    ~VixMusicPlayerTest() override { Vix::VixAudioManager::SetListener({}); }

    Vix::VixMusicPlayer& M() { return Vix::VixAudioManager::I()->Music(); }
    Engine::IntroloopPlayer& Player() { return *M().Player(); }
    // Reads the volume on the entry's asset, where the call's factor, the player volume, the flow
    // volume and the mute all show.
    float Volume(const std::string& key) { return M().GetData(key)->IntroAudio()->volume; }

    // Members are built before the constructor's body runs, so the log already listens when Init
    // loads the setting, and the warning about bad bars is caught.
    Engine::LogCapture log{false};
    std::vector<std::string> reports;
};

TEST_F(VixMusicPlayerTest, BadBarsAreLoggedWhenTheSettingLoads) {
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Warning, "Music/NoBars: Bars must hold ascending sample positions"));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << "the silent entry has no asset to cross-fade";
}

TEST_F(VixMusicPlayerTest, PlayLoopAnswersTheClipLengthAndRecordsTheEntry) {
    EXPECT_FLOAT_EQ(M().PlayLoop("Music/Five", 0.5f, 1), 20);
    EXPECT_TRUE(M().IsPlaying());
    EXPECT_EQ(M().PlayingAudio()->Key, "Music/Five");
    EXPECT_FLOAT_EQ(M().PlayLoop("Music/Silent", 0.5f, 1), 0) << "an entry without an asset plays nothing";
    EXPECT_EQ(M().PlayingAudio()->Key, "Music/Silent") << "but is recorded";
    // One report for two calls: the silent entry took over as the playing one but reported no
    // play.
    EXPECT_EQ(reports, std::vector<std::string>{"MusicPlay Music/Five fade 0.5, volume 1"});
}

TEST_F(VixMusicPlayerTest, AKeyThatIsNoMusicChangesNothing) {
    M().PlayLoop("Music/A", 0, 1);
    // Two kinds of bad key: one that exists but belongs to a sound effect, and one that is
    // nowhere. The play, the cross-fade and the vertical mix must each leave Music/A as the entry.
    for (const char* key : {"SFX/One", "Music/Missing"}) {
        EXPECT_FLOAT_EQ(M().PlayLoop(key, 0, 1), 0);
        M().CrossMusic(key, 1);
        M().VerticalMixMusic(key, 0, 1);
        EXPECT_EQ(M().PlayingAudio()->Key, "Music/A") << key;
    }
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[VixMusicPlayer] Audio key is not a music entry: SFX/One"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[VixMusicPlayer] Audio key not found: Music/Missing"));
    EXPECT_EQ(Player().Playing(), M().GetData("Music/A")->IntroAudio());
}

TEST_F(VixMusicPlayerTest, ThePlayerVolumeReplacesTheCallsOwnFactor) {
    M().SetFlowSetupVolume(0.5f);
    EXPECT_FLOAT_EQ(Volume("Music/A"), 1) << "before any music, volumes are only kept";
    // Back to 1, or the kept flow volume would halve the levels checked below.
    M().SetFlowSetupVolume(1);
    Listen();
    M().PlayLoop("Music/A", 0, 0.8f);
    EXPECT_FLOAT_EQ(Volume("Music/A"), 0.8f);
    M().SetPlayerVolume(0.5f);
    EXPECT_FLOAT_EQ(Volume("Music/A"), 0.5f) << "0.5, not 0.4";
    EXPECT_FLOAT_EQ(M().Stingers()->GetVolume(), 0.5f);
    Run(0.5f);
    // The clip's own level of 0.5 times the player volume of 0.5 gives 0.25.
    EXPECT_NEAR(HeardAt(0.25f), 0.5f * 0.5f, 1e-4);
    M().SetMute(true);
    EXPECT_TRUE(M().GetMute());
    EXPECT_FLOAT_EQ(Volume("Music/A"), 0);
}

TEST_F(VixMusicPlayerTest, AStingerBeforeAnyMusicPlaysAtFullVolume) {
    // This volume is kept but does not reach the stingers until music has played. The stinger is
    // heard at 0.5 below; with the factor applied it would be 0.15.
    M().SetPlayerVolume(0.3f);
    Listen();
    // A stinger that plays answers 0, a key that is not found -1.
    EXPECT_EQ(M().PlayOneShot("SFX/One"), 0);
    EXPECT_EQ(M().PlayOneShot("SFX/Missing"), -1);
    EXPECT_FLOAT_EQ(M().Stingers()->GetVolume(), 1);
    Run(0.3f);
    EXPECT_NEAR(HeardAt(0.1f), 0.5f, 1e-4);
}

TEST_F(VixMusicPlayerTest, CrossMusicEndsWithTheBarAndEntersAtTheSameFraction) {
    M().CrossMusic("Music/A", 1);
    EXPECT_EQ(reports.back(), "MusicCross Music/A fade 1 s, start 0 s") << "nothing played: from 0 over 1 s";
    // Stops at sample 100000, about 2.083 s, which is 1/12 of the way into the bar from 2 to 3 s.
    Run(100000.0f / kRate);
    M().CrossMusic("Music/B", 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Play noraml bar fade : "));
    // The fade lasts the remaining 11/12 s of the bar, and B enters 1/12 s into its own first bar
    // of 1 s; the report rounds both to two decimals.
    EXPECT_EQ(reports.back(), "MusicCross Music/B fade 0.92 s, start 0.08 s");
    EXPECT_NEAR(Player().GetPlayheadTime(), 1.0f / 12, 0.01f);
    EXPECT_EQ(M().PlayingAudio()->Key, "Music/B");
    // B entered at 1/12 s, so this run brings it to 3.5 s. That is past its last boundary at 3 s,
    // in the open bar that ends with the clip at 4 s: half a bar to fade, and half of A's first
    // bar to skip.
    Run(3.5f - 1.0f / 12);
    M().CrossMusic("Music/A", 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Play lasts bar fade : "));
    EXPECT_EQ(reports.back(), "MusicCross Music/A fade 0.5 s, start 0.5 s");
}

TEST_F(VixMusicPlayerTest, CrossMusicWithoutBarsFadesPlainlyOverASecond) {
    M().PlayLoop("Music/A", 0, 1);
    Run(2.1f);
    // The old piece has bars and the new one has none; further down it is the other way round.
    // Either gap is enough for the plain fade of 1 s from the start.
    M().CrossMusic("Music/NoBars", 1);
    EXPECT_EQ(reports.back(), "MusicCross Music/NoBars fade 1 s, start 0 s");
    Run(0.5f);
    M().CrossMusic("Music/B", 1);
    EXPECT_EQ(reports.back(), "MusicCross Music/B fade 1 s, start 0 s");
}

TEST_F(VixMusicPlayerTest, VerticalMixesKeepThePositionPastTheIntro) {
    M().VerticalMixMusic("Music/Five", 0, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "Play Music/Five as vertical mix, but it's first music to play."));
    Run(3);
    // At 3 s Five is still in its intro of 5 s, so Four starts at its own loop, 4 s in.
    M().VerticalMixMusic("Music/Four", 0, 1);
    EXPECT_NEAR(Player().GetPlayheadTime(), 4, 0.02f) << "still in the intro: the new loop's start";
    // Forgets the entry and the position, so that Five starts from 0 again for the second half.
    M().StopMusic(0);
    M().PlayLoop("Music/Five", 0, 1);
    Run(12);
    M().VerticalMixMusic("Music/Four", 0.5f, 1);
    // 12 s is 7 s into Five's loop, which begins at 5 s; Four's loop begins at 4 s, hence 11.
    EXPECT_EQ(reports.back(), "MusicVerticalMix Music/Four at 11 s (fade 0.5)");
    EXPECT_NEAR(Player().GetPlayheadTime(), 11, 0.02f);
    Run(1);
    M().VerticalMixMusic_Naive("Music/Five", 0, 1);
    // Four has moved on to 12 s. The mix that follows the loops would land at 5 + (12 - 4) = 13 s.
    EXPECT_NEAR(Player().GetPlayheadTime(), 12, 0.03f) << "the naive mix keeps the time itself";
}

TEST_F(VixMusicPlayerTest, TheFrontsStopKeepsTheEntryAndStopMusicForgetsIt) {
    M().PlayLoop("Music/Five", 0, 1);
    Run(7);
    M().StopPlayer(0);
    EXPECT_FALSE(M().IsPlaying());
    EXPECT_EQ(M().PlayingAudio()->Key, "Music/Five");
    // Drops what was logged so far, so the count below covers the mix alone.
    log.Clear();
    M().VerticalMixMusic("Music/Four", 0, 1);
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u) << "the stopped entry is the predecessor";
    M().StopMusic(0);
    EXPECT_EQ(M().PlayingAudio(), nullptr);
    EXPECT_FLOAT_EQ(M().CurrentPlayTime(), 0);
}

TEST_F(VixMusicPlayerTest, ADeviceChangeSeeksBackToTheSampledTime) {
    M().PlayLoop("Music/Five", 0, 1);
    Run(2);
    const float sampled = M().CurrentPlayTime();
    EXPECT_NEAR(sampled, 2, 0.05f);
    Player().Seek(0);  // the new device starts the sources over
    // No frame runs between the seek and this call, so the channel still holds the time it sampled
    // at 2 s. A frame in between could replace it with one near 0.
    Engine::AudioSettings::RaiseConfigurationChanged(true);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Replay Music/Five at "));
    EXPECT_NEAR(Player().GetPlayheadTime(), sampled, 1e-3);
}

TEST_F(VixMusicPlayerTest, BGMManagerIgnoresThePlayingKeyUntilAStop) {
    auto* bgm = Vix::BGMManager::I();
    EXPECT_FLOAT_EQ(bgm->PlayBGM("Music/A", 0, 1), 4);
    // The 0 means that nothing was started: the key is already playing and goes on undisturbed.
    EXPECT_FLOAT_EQ(bgm->PlayBGM("Music/A", 0, 1), 0);
    EXPECT_EQ(bgm->PlayingKey(), "Music/A");
    EXPECT_FLOAT_EQ(bgm->PlayBGM("SFX/One", 0, 1), 0);
    EXPECT_EQ(bgm->PlayingKey(), "Music/A") << "a key that is no music changes nothing";
    // The stop clears the manager's key at once, without waiting for the fade of 0.5 s, so the
    // same key can be played again straight away.
    bgm->StopBGM(0.5f);
    EXPECT_EQ(bgm->PlayingKey(), "");
    EXPECT_EQ(M().PlayingAudio()->Key, "Music/A") << "the channel keeps its last entry";
    EXPECT_FLOAT_EQ(bgm->PlayBGM("Music/A", 0, 1), 4);
    // The duration comes first: from 1 down to 0.5 over 1 s. Half way the volume must lie between
    // the two; after 1.1 s it must have arrived.
    bgm->SetFlowVolume(1, 0.5f);
    Run(0.5f);
    EXPECT_GT(M().GetFlowSetupVolume(), 0.5f);
    EXPECT_LT(M().GetFlowSetupVolume(), 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(M().GetFlowSetupVolume(), 0.5f);
    EXPECT_FLOAT_EQ(Volume("Music/A"), 0.5f);
    // A duration of 0 sets the volume at once, with no frame needed.
    bgm->SetPlayerVolume(0, 0.2f);
    EXPECT_FLOAT_EQ(M().GetPlayerVolume(), 0.2f);
}

}  // namespace
