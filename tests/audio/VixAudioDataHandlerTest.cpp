// The one key space of the audio data: music before sound, the first entry of a key kept, voice
// lines merged per voice set, haptics per platform, clip picks and preloads.
#include <gtest/gtest.h>

#include "audio/VixAudioDataHandler.h"
#include "audio/VixAudioExtension.h"
#include "audio/VixAudioSetting.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "tests/audio/AudioRig.h"

namespace {

using TarnTest::AudioRig;

// Looks up clips, delays, haptics and music entries in data handlers built straight on the rig's
// setting, without starting the audio manager. A test that needs other entries changes the setting
// first and then constructs the handler, which reports duplicate keys to the log. The mapper turns
// a language into a voice type and is passed only where voice sets are loaded; the other handlers
// get null. The last test needs no world, since it calls the static list helpers directly.
class TableMapper : public Vix::ILangVoiceMapper {
public:
    // Every language but "ja" maps to English, so an unknown one is no error here.
    Vix::VoiceType GetVoiceType(std::string_view language) const override {
        return language == "ja" ? Vix::VoiceType::JP : Vix::VoiceType::EN;
    }
};

class VixAudioDataHandlerTest : public AudioRig {};

TEST_F(VixAudioDataHandlerTest, AKeyUnderMusicAndSoundIsTheMusicEntryAndTheFirstEntryWins) {
    auto music = std::make_shared<Vix::MusicAudioData>();
    music->Key = "Shared";
    // The two entries of one key differ in their clips, none against one, so an empty clip list
    // shows that the first was kept.
    setting->Music.Datas = {music, Entry("Music/Twice", {}), Entry("Music/Twice", {Constant("X", 1)})};
    // Called by hand once the list is filled, because this setting is made in code and not loaded.
    setting->Music.OnAfterDeserialize();
    setting->Sound.Datas.push_back(Entry("Shared", {Constant("S", 1)}));
    // The capture starts before the handler is built, so that messages logged during construction
    // are caught too.
    Engine::LogCapture log;
    Vix::VixAudioDataHandler data(setting.get(), nullptr);
    // Asking for a sound key as music throws, as SFX/One shows below, so not throwing proves that
    // "Shared" holds the music entry.
    EXPECT_NO_THROW(data.GetMusicAudioData("Shared"));
    EXPECT_TRUE(data.GetClips("Music/Twice").empty()) << "the first entry";
    EXPECT_TRUE(log.Contains("SFX ID 重複: Shared"));
    EXPECT_TRUE(log.Contains("Music ID 重複: Music/Twice"));
    EXPECT_THROW(data.GetMusicAudioData("SFX/One"), Vix::AudioConfigurationException);
    EXPECT_THROW(data.GetDelay("SFX/Missing"), Vix::AudioConfigurationException);
    EXPECT_FLOAT_EQ(data.GetDelay("SFX/Delayed"), 0.4f);
}

TEST_F(VixAudioDataHandlerTest, AVoiceSetReplacesOnlyTheKeysItHas) {
    Vix::VoiceAudioGroup english, japanese;
    english.voiceType = Vix::VoiceType::EN;
    english.Datas = {Entry("Voice/A", {Constant("A_en", 1)}), Entry("Voice/B", {Constant("B_en", 1)})};
    japanese.voiceType = Vix::VoiceType::JP;
    japanese.Datas = {Entry("Voice/A", {Constant("A_ja", 1)}), Entry("SFX/One", {Constant("One_ja", 1)})};
    setting->VoiceGroups = {english, japanese};
    TableMapper mapper;
    Vix::VixAudioDataHandler data(setting.get(), &mapper);
    data.LoadVoiceAssets(setting.get(), "en");
    // The order matters: Japanese is laid over English, so Voice/A becomes A_ja while Voice/B,
    // which Japanese lacks, stays B_en.
    data.LoadVoiceAssets(setting.get(), "ja");
    EXPECT_EQ(data.GetClips("Voice/A")[0]->name(), "A_ja");
    EXPECT_EQ(data.GetClips("Voice/B")[0]->name(), "B_en") << "only English has it";
    EXPECT_EQ(data.GetClips("SFX/One")[0]->name(), "One_ja") << "a voice entry replaces a sound entry";
    // The mapper still answers JP for "ja", but its group is now gone, and the load throws instead
    // of falling back to English.
    setting->VoiceGroups.pop_back();
    EXPECT_THROW(data.LoadVoiceAssets(setting.get(), "ja"), Vix::AudioConfigurationException);
}

TEST_F(VixAudioDataHandlerTest, TheHapticEffectIsTheMobileOneOnPhones) {
    Vix::VixAudioDataHandler data(setting.get(), nullptr);
    // Linux gets the default effect here although it plays no haptics: choosing an effect and
    // deciding whether to play it are separate steps.
    const std::pair<Engine::RuntimePlatform, std::string> cases[] = {
        {Engine::RuntimePlatform::Android, "Preset HeavyImpact"},
        {Engine::RuntimePlatform::IPhonePlayer, "Preset HeavyImpact"},
        {Engine::RuntimePlatform::WindowsPlayer, "Preset Success"},
        {Engine::RuntimePlatform::LinuxPlayer, "Preset Success"}};
    for (const auto& [platform, effect] : cases) {
        // The platform changes after the handler is built, so the effect must be chosen at each
        // lookup and not once at construction.
        Engine::Application::SetPlatform(platform);
        ASSERT_TRUE(data.GetVibration("SFX/Haptic"));
        EXPECT_EQ(data.GetVibration("SFX/Haptic")->Describe(), effect);
    }
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
    // A missing key and a key without an effect both give an empty result, where GetDelay would
    // throw for the missing one.
    EXPECT_FALSE(data.GetVibration("SFX/Missing"));
    EXPECT_FALSE(data.GetVibration("SFX/One"));
}

TEST_F(VixAudioDataHandlerTest, ClipsArePickedAndPreloaded) {
    Vix::VixAudioDataHandler data(setting.get(), nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(data.GetRandom("SFX/One")->name(), "One");
    EXPECT_FALSE(data.GetRandom("SFX/Empty"));
    EXPECT_FALSE(data.GetRandom("SFX/Missing"));
    EXPECT_EQ(data.Get("SFX/Three", 2), three[2]);
    // The valid indexes are 0 to 2. An index past the end throws, while the random pick above
    // gives null when it has nothing to choose from.
    EXPECT_THROW(data.Get("SFX/Three", 3), Vix::AudioConfigurationException);
    EXPECT_EQ(data.IndexOf("SFX/Three", three[1]), 1);
    EXPECT_EQ(data.IndexOf("SFX/One", three[1]), -1);
    // Unloaded first, since a clip that was already loaded would pass the check without Preload
    // doing anything.
    three[0]->UnloadAudioData();
    data.Preload("SFX/Three");
    EXPECT_EQ(three[0]->loadState(), Engine::AudioDataLoadState::Loaded);
    Engine::LogCapture log;
    data.Preload("SFX/Missing");
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "AudioData: Preload failed, key not found: SFX/Missing"));
}

TEST(VixAudioExtensionTest, ListPicks) {
    const std::vector<int> none, one{7}, three{1, 2, 3};
    struct Case {
        const std::vector<int>* list;
        int index;
        // A negative index or an empty list gives the default value 0, and an index past the end
        // gives the first item: 3 and 99 both yield 1.
        int item;
    } items[] = {{&three, -1, 0}, {&none, 0, 0}, {&three, 1, 2}, {&three, 3, 1}, {&three, 99, 1}};
    for (const Case& c : items)
        EXPECT_EQ(Vix::VixAudioExtension::GetItem(*c.list, c.index), c.item) << c.index;
    EXPECT_EQ(Vix::VixAudioExtension::GetRandom(none, 1), 0);
    // The second argument is the chance of picking at all. No list here contains 0, so 0 can only
    // mean that nothing was picked.
    EXPECT_EQ(Vix::VixAudioExtension::GetRandom(three, 0), 0);
    EXPECT_EQ(Vix::VixAudioExtension::GetRandom(one, 1), 7);
    // A fixed seed makes the 400 draws repeatable. At a chance of 0.25 about 100 should pick, and
    // the bounds of 60 and 140 lie more than four standard deviations away.
    Engine::Random::InitState(11);
    int picked = 0;
    for (int i = 0; i < 400; ++i) {
        int v = Vix::VixAudioExtension::GetRandom(three, 0.25f);
        EXPECT_TRUE(v == 0 || (v >= 1 && v <= 3));
        picked += v != 0;
    }
    EXPECT_GT(picked, 60);
    EXPECT_LT(picked, 140) << "about a quarter";
}

}  // namespace
