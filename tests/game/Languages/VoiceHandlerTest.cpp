// The voice lines of the texts: one line at a time with only its mouth moving, the baked mouth of
// the clip that was chosen, 3-D lines at their speaker, delayed lines whose mouth starts with the
// sound, and the content faults (a text key paired twice, a voice without clips, missing mouths).
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/VixAudioManager.h"
#include "audio/VixLipSyncBroadcaster.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/reflection/ObjectCodecs.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/Talk/TalkController.h"
#include "tests/FreshWorld.h"
#include "tests/game/Languages/VoiceRig.h"

namespace {

using Tarn::Languages::LanguageManager;
using Tarn::Languages::VoiceHandler;
using TarnTest::InitVoices;
using TarnTest::VoiceEntry;

// Each test runs in a fresh world with two recorders, one for the mouth frames and one for the
// log. The tests give every clip its own loudness, so a value found in mouth names the clip that
// moved it.
class VoiceHandlerTest : public TarnTest::FreshWorld {
protected:
    // The listener sits on the broadcaster and not on a line, so a frame sent by a line that
    // should have gone quiet is recorded too. Rest is stored as -1, which no loudness used here
    // can equal.
    VoiceHandlerTest() {
        Vix::VixLipSyncBroadcaster::I()->OnLipSync.Add(Engine::Callback<const Engine::LipSyncFrame&>::Make(
            this, [this](const Engine::LipSyncFrame& f) { mouth.push_back(f.IsRest() ? -1 : f.volume); }));
    }
    static VoiceHandler& Voice() { return LanguageManager::I()->Voice(); }

    std::vector<float> mouth;  // each frame's loudness, -1 at rest
    // Members are built before the constructor's body runs, so the capture already holds whatever
    // InitVoices logs.
    Engine::LogCapture log;
};

TEST_F(VoiceHandlerTest, ASecondLineFadesTheFirstOutOverATenthAndOnlyItsMouthMoves) {
    InitVoices({VoiceEntry("V/First", {{2, 0.3f}}), VoiceEntry("V/Second", {{2, 0.7f}})},
               {{"V/First", "T/First"}, {"V/Second", "T/Second"}});
    EXPECT_FLOAT_EQ(Voice().Play("T/First", nullptr), 2);
    world().RunFor(0.2f);
    // Kept because currentTrack() moves on to the second line, while the checks below still follow
    // the first one through its fade.
    VoiceHandler::TrackRef first = Voice().currentTrack();
    ASSERT_TRUE(Voice().IsPlaying());
    // Drops the 0.3 frames of the first line's own time, so that what is left at the end came
    // after the second Play.
    mouth.clear();

    EXPECT_FLOAT_EQ(Voice().Play("T/Second", nullptr), 2);
    EXPECT_NE(Voice().currentTrack().get(), first.get());
    EXPECT_TRUE(first->IsStopping());
    // Half of the tenth of a second has passed here, so the volume must lie strictly between 1 and
    // 0. The next run brings the total to 0.12 s, just past the end of the fade.
    world().RunFor(0.05f);
    EXPECT_GT(first->GetAudioSource()->volume(), 0);
    EXPECT_LT(first->GetAudioSource()->volume(), 1);
    world().RunFor(0.07f);
    EXPECT_EQ(first->Player(), nullptr);  // back in the pool
    world().RunFor(0.5f);
    ASSERT_FALSE(mouth.empty());
    // The set folds equal frames into one value. A single 0.3 from the fading line, or a -1 sent
    // when it was replaced, would add a second element and fail.
    EXPECT_EQ(std::set<float>(mouth.begin(), mouth.end()), std::set<float>{0.7f});
    EXPECT_TRUE(Voice().IsPlaying());
}

TEST_F(VoiceHandlerTest, TheMouthPlayedIsTheOneOfTheClipChosenAtRandom) {
    InitVoices({VoiceEntry("V/Two", {{1, 0.2f}, {1, 0.8f}})}, {{"V/Two", "T/Two"}});
    const Vix::AudioData* entry = Vix::VixAudioManager::I()->Data().GetAudioData("V/Two");
    std::set<int> chosen;
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeding before each Play makes the choice repeatable, so a failure can be run again from
        // the seed in its message.
        Engine::Random::InitState(seed);
        mouth.clear();
        Voice().Play("T/Two", nullptr);
        world().Tick();
        // VoiceEntry pushes one mouth for each clip in the same order, so the clip's index also
        // finds its mouth.
        const int index = Vix::VixAudioManager::I()->Data().IndexOf("V/Two", Voice().currentTrack()->Clip());
        ASSERT_GE(index, 0);
        chosen.insert(index);
        // The line of the previous seed lasts a second and has run for one tick only, so it is
        // still sounding when Play replaces it. Exactly one frame shows that the old line adds
        // neither a mouth frame nor a rest.
        ASSERT_EQ(mouth.size(), 1u);
        EXPECT_FLOAT_EQ(mouth[0], entry->lipBakedDatas[static_cast<size_t>(index)]->Volume(0))
            << "seed " << seed;
    }
    // Both clips have to turn up within the twelve seeds. Without this, the loop would also pass
    // if the first clip were chosen each time.
    EXPECT_EQ(chosen, (std::set<int>{0, 1}));
}

TEST_F(VoiceHandlerTest, ALineWithASpeakerPlaysIn3DWhereTheSpeakerStood) {
    InitVoices({VoiceEntry("V/Keeper", {{1}})}, {{"V/Keeper", "T/Keeper"}});
    Engine::Transform* speaker = Engine::GameObject::Create("Keeper")->transform();
    speaker->SetPosition({3.5f, 0.3f, -1});
    EXPECT_FLOAT_EQ(Voice().Play("T/Keeper", speaker), 1);
    // The move comes before the first tick, so a track that followed its speaker, or read the
    // position only when the sound starts, would end at the origin.
    speaker->SetPosition({0, 0, 0});  // the line stays where it began
    world().Tick();
    Vix::VixAudioTrack* track = Voice().currentTrack().get();
    ASSERT_NE(track, nullptr);
    EXPECT_TRUE(track->Is3D());
    EXPECT_FLOAT_EQ(track->GetAudioSource()->spatialBlend(), 1);
    EXPECT_EQ(track->transform()->position(), Engine::Vector3(3.5f, 0.3f, -1));
}

// The mouth waits out the key's delay with the sound: its first frame comes on the frame the clip
// starts, and the line's length is the whole clip.
TEST_F(VoiceHandlerTest, ADelayedLinesMouthStartsWithItsSound) {
    InitVoices({VoiceEntry("V/Late", {{1, 0.6f}}, 0.3f)}, {{"V/Late", "T/Late"}});
    EXPECT_FLOAT_EQ(Voice().Play("T/Late", nullptr), 1);
    Vix::VixAudioTrack* track = Voice().currentTrack().get();
    // -1 means not seen yet. If neither ever starts, the two stay equal, and it is the check
    // against 18 that fails.
    int soundFrame = -1, mouthFrame = -1;
    // Forty frames are about 0.67 s, more than twice the delay, and the loop ends early once both
    // starts are seen.
    for (int frame = 1; frame <= 40 && (soundFrame < 0 || mouthFrame < 0); ++frame) {
        world().Tick();
        if (soundFrame < 0 && track->IsPlaying()) soundFrame = frame;
        if (mouthFrame < 0 && !mouth.empty()) mouthFrame = frame;
    }
    EXPECT_GE(soundFrame, 18);  // 0.3 s at 60 frames a second
    EXPECT_EQ(mouthFrame, soundFrame);
    // The first frame ever recorded is already the clip's own, so no rest frame was sent during
    // the wait.
    EXPECT_FLOAT_EQ(mouth.front(), 0.6f);
}

TEST_F(VoiceHandlerTest, AnEarlierPairOfATextKeyWinsAndTheSecondIsLogged) {
    // The clips last 1 and 3 seconds, so the length Play returns at the end tells which voice was
    // spoken.
    InitVoices({VoiceEntry("V/A", {{1, 0.1f}}), VoiceEntry("V/B", {{3, 0.9f}})},
               {{"V/A", "T/Twice"}, {"V/B", "T/Twice"}});
    EXPECT_EQ(Voice().GetVoiceKey("T/Twice"), "V/A");
    EXPECT_EQ(Voice().GetVoiceKey("T/None"), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "LangVoicePairs lists the text key T/Twice twice"));
    EXPECT_FLOAT_EQ(Voice().Play("T/Twice", nullptr), 1);
}

TEST_F(VoiceHandlerTest, ContentFaultsLeaveTheTextWithoutAVoiceOrTheVoiceWithoutAMouth) {
    // Three different faults: an entry with no clips, a clip whose baked mouth is null, and a pair
    // whose voice key has no entry at all.
    InitVoices({VoiceEntry("V/Empty", {}), VoiceEntry("V/Unbaked", {{1, 0.5f, false}})},
               {{"V/Empty", "T/Empty"}, {"V/Unbaked", "T/Unbaked"}, {"V/Missing", "T/Missing"}});
    struct Case {
        const char* text;
        float length;
        const char* logged;  // "" for silence
    } cases[] = {
        {"T/NoVoice", 0, ""},
        {"T/Empty", 0, "VoiceHandler.Play: Play voice failed. voice key: T/Empty"},
        {"T/Missing", 0, "VoiceHandler.Play: Play voice failed. voice key: T/Missing"},
        {"T/Unbaked", 1, "VixLipSyncBroadcaster.PlayLipSync: Clip not found. audio key: V/Unbaked"},
    };
    for (const Case& c : cases) {
        // Emptied for each row, so that a message of the row before cannot satisfy this one, and
        // so that silence can be checked as an empty log.
        log.Clear();
        EXPECT_FLOAT_EQ(Voice().Play(c.text, nullptr), c.length) << c.text;
        // Tests the first character: for "" that is the terminating zero, which selects the check
        // for silence.
        if (*c.logged)
            EXPECT_TRUE(log.Contains(c.logged)) << c.text;
        else
            EXPECT_TRUE(log.Entries().empty()) << c.text;
    }
    EXPECT_TRUE(Voice().IsPlaying());  // the unbaked line is heard
    world().Tick();
    // Either no frame at all or a last frame at rest is accepted, since both leave the mouth
    // still.
    EXPECT_TRUE(mouth.empty() || mouth.back() == -1);

    // Nothing thrown behind a line reaches the text that asked for it.
    Voice().OnPlayVoice.Add(Engine::Callback<const VoiceHandler::TrackRef&>::Make(
        this, [](const VoiceHandler::TrackRef&) { throw std::runtime_error("listener broke"); }));
    // The same key returned 1 in the table above, so the 0 comes from the listener. Play catches
    // the exception, logs it under the text key and reports no length.
    EXPECT_FLOAT_EQ(Voice().Play("T/Unbaked", nullptr), 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the voice of T/Unbaked did not play: listener broke"));
}

TEST_F(VoiceHandlerTest, StopFadesTheLineOverHalfASecondAndRestsTheMouth) {
    InitVoices({VoiceEntry("V/Long", {{3, 0.4f}})}, {{"V/Long", "T/Long"}});
    Voice().Play("T/Long", nullptr);
    world().RunFor(0.2f);
    VoiceHandler::TrackRef track = Voice().currentTrack();
    Voice().Stop();
    // Read without a tick in between: Stop rests the mouth at once, while the sound still has its
    // fade to run.
    EXPECT_EQ(mouth.back(), -1);
    world().RunFor(0.3f);
    // At 0.3 s of the half second the track still belongs to the voice player. At 0.6 s it has
    // been given back and has no player.
    EXPECT_EQ(track->Player(), &Vix::VixAudioManager::I()->Voice());
    world().RunFor(0.3f);
    EXPECT_EQ(track->Player(), nullptr);
    EXPECT_FALSE(Voice().IsPlaying());
    EXPECT_EQ(Voice().currentTrack().get(), track.get());  // Stop keeps the reference
}

TEST_F(VoiceHandlerTest, AClearedTalkStopsItsLine) {
    InitVoices({VoiceEntry("V/Talk", {{3, 0.4f}})}, {{"V/Talk", "T/Talk"}});
    Voice().Play("T/Talk", nullptr);
    world().RunFor(0.2f);
    Tarn::TalkController talk;
    // This controller never started a talk itself, so Clear stops whatever line the shared voice
    // handler is playing.
    talk.Clear();
    EXPECT_EQ(mouth.back(), -1);
    // Longer than the half-second fade, but well inside the 3 s clip, which would still be heard
    // if Clear had not stopped it.
    world().RunFor(0.6f);
    EXPECT_FALSE(Voice().IsPlaying());
}

// The demo's voice groups: switching the voice language from English to Japanese to Mandarin
// gives the letter's line that group's recording and that recording's own mouth.
TEST_F(VoiceHandlerTest, TheDemoLetterSpeaksInEachVoiceGroup) {
    // Static, so that the pointer handed to Init stays valid for the later LoadVoiceAsset calls,
    // which pass only a language. Any language other than "ja" and "zh" maps to EN.
    struct Mapper : Vix::ILangVoiceMapper {
        Vix::VoiceType GetVoiceType(std::string_view language) const override {
            return language == "ja"   ? Vix::VoiceType::JP
                   : language == "zh" ? Vix::VoiceType::ZH
                                      : Vix::VoiceType::EN;
        }
    } static const mapper;
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    ASSERT_TRUE(Tarn::Settings::LoadStartupSettings());
    std::shared_ptr<Vix::VixAudioSetting> audio = Tarn::Settings::SettingManager::I()->Branch()->Audio;
    ASSERT_NE(audio, nullptr);
    Vix::VixAudioManager* manager = Vix::VixAudioManager::I();
    manager->Init(audio, "en", &mapper);
    for (const char* language : {"en", "ja", "zh"}) {
        manager->LoadVoiceAsset(audio, language);
        mouth.clear();
        const float length = Voice().Play("Talk/Ch1/Intro/Line1", nullptr);
        world().Tick();
        const auto& clip = Voice().currentTrack()->Clip();
        // Fetched again in each pass, after the voice asset is loaded, so that the clip and the
        // mouth compared are those of the current group.
        const Vix::AudioData* entry = manager->Data().GetAudioData("Voice/Ch1/Intro/Line1");
        ASSERT_TRUE(clip && entry) << language;
        EXPECT_FLOAT_EQ(length, clip->length()) << language;
        // The folder is named after the voice group and not the language code: "ja" leads to
        // Audio/Voice/JP/Ch1/Intro/Line1.wav.
        const std::string group = std::string(language) == "en"   ? "EN"
                                  : std::string(language) == "ja" ? "JP"
                                                                  : "ZH";
        EXPECT_EQ(Engine::detail::AddressOf(clip.get()), "Audio/Voice/" + group + "/Ch1/Intro/Line1.wav");
        ASSERT_EQ(entry->lipBakedDatas.size(), 1u);
        // Compares the object itself and not its contents, so an equal mouth from another group's
        // recording would not pass.
        EXPECT_EQ(Vix::VixLipSyncBroadcaster::I()->Player()->Data(), entry->lipBakedDatas[0]) << language;
        ASSERT_EQ(mouth.size(), 1u);
        EXPECT_FLOAT_EQ(mouth[0], entry->lipBakedDatas[0]->Volume(0));
    }
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    Engine::ContentPack::Unmount();
}

}  // namespace
