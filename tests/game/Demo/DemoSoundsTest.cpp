// Every sound key the demo pack names has an entry of the audio setting whose clips decode.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "audio/VixAudioDataHandler.h"
#include "audio/VixAudioSetting.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"

namespace {

// The content fields that hold a sound key.
const std::set<std::string> kSoundFields = {"ClickSound",
                                            "PickupSound",
                                            "PutbackSound",
                                            "SoundKey",
                                            "WalkSound",
                                            "clickSound",
                                            "closeSound",
                                            "openSound",
                                            "finishSoundKey",
                                            "oneTouchSound",
                                            "progressingSoundKey",
                                            "m_pointUpSound",
                                            "sndClosePreview",
                                            "m_shutterBtnUpSound",
                                            "m_shutterBtnDownSound",
                                            "sndSwitchToCamera",
                                            "sndSwitchBackPanorama",
                                            "m_bgmTheme",
                                            "m_bgmSecond",
                                            "m_backBtnUp",
                                            "m_backBtnDown",
                                            "m_itemInteractivedSound",
                                            "m_unlockSound",
                                            "m_pressUpSound",
                                            "m_pressDownSound",
                                            "SoundName",
                                            "MouseDown",
                                            "MouseUp",
                                            "m_sound"};

// Walks a JSON tree to any depth and adds each non-empty string found under a sound field. Keys
// used in several places are kept once, since the target is a set, and a value that is neither
// object nor array ends the walk.
void Collect(const nlohmann::json& j, std::set<std::string>& keys) {
    if (j.is_object()) {
        // A flow action's audio record names its key as "Key".
        bool audioEvent = j.contains("ListeningEvent") && j.contains("Action");
        // "Key" counts only in an object that also has ListeningEvent and Action:
        // {"ListeningEvent": 1, "Action": 2, "Key": "SFX/A"} yields SFX/A, while {"Key": "SFX/A"}
        // yields nothing. An object nested inside is judged by its own fields, not its parent's.
        for (const auto& [name, value] : j.items()) {
            // The type is tested first because get<std::string>() throws on a value that is not a
            // string.
            if (value.is_string() && !value.get<std::string>().empty() &&
                (kSoundFields.contains(name) || (audioEvent && name == "Key")))
                keys.insert(value.get<std::string>());
            Collect(value, keys);
        }
    } else if (j.is_array()) {
        for (const auto& v : j) Collect(v, keys);
    }
}

TEST(DemoSoundsTest, EverySoundKeyOfThePackHasAnEntryWhoseClipsDecode) {
    const std::string pack = std::string(TARN_SOURCE_DIR) + "/content/demo";
    std::set<std::string> keys;
    for (const auto& file : std::filesystem::recursive_directory_iterator(pack)) {
        // The audio setting is passed over so that the set holds the keys other content asks for,
        // not the setting's own entries, which would be found in any case.
        if (file.path().extension() != ".json" || file.path().filename() == "VixAudioSetting.json") continue;
        std::ifstream in(file.path());
        Collect(nlohmann::json::parse(in), keys);
    }
    // Without a lower bound, a walk that found nothing would leave the loop below empty and the
    // test would pass.
    ASSERT_GE(keys.size(), 30u);

    Engine::LogCapture log;
    ASSERT_TRUE(Engine::ContentPack::Mount(pack));
    auto setting = Engine::Addressables::LoadAssetSync<Vix::VixAudioSetting>(
        "Settings/Branchs/Production/VixAudioSetting.asset");
    ASSERT_TRUE(setting);
    // Built from a raw pointer, so setting has to stay alive as long as data is used. Being
    // declared earlier, it is destroyed later.
    Vix::VixAudioDataHandler data(setting.get(), nullptr);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const Vix::AudioData* entry = data.GetAudioData(key);
        // Stops at the first key without an entry, as the lines after it read through the pointer;
        // the trace names the key.
        ASSERT_TRUE(entry);
        std::vector<std::shared_ptr<Engine::AudioClip>> clips = entry->Clips;
        // For a music entry the intro's clip replaces the general clip list, so that clip is the
        // one that must have decoded.
        if (const auto* music = dynamic_cast<const Vix::MusicAudioData*>(entry)) {
            ASSERT_TRUE(music->IntroAudio());
            clips = {music->IntroAudio()->audioClip};
        }
        // An entry with no clips would otherwise slip through, because the loop over them would
        // check nothing.
        ASSERT_FALSE(clips.empty());
        for (const auto& clip : clips) {
            ASSERT_TRUE(clip);
            // Decoding is proved twice: the clip reports itself loaded, and it lasts longer than a
            // hundredth of a second, so an empty one fails.
            EXPECT_EQ(clip->loadState(), Engine::AudioDataLoadState::Loaded);
            EXPECT_GT(clip->length(), 0.01f);
        }
    }
    // From here single values are sampled, to show that lengths, delays and mixer groups come
    // through from the content as well as the clips.
    EXPECT_FLOAT_EQ(data.GetMusicAudioData("Music/Credit/Theme").IntroAudio()->ClipLength(), 6);
    EXPECT_GT(data.GetDelay("SFX/Ch1/DeskBoxUnlock"), 0) << "one key with a start delay";
    EXPECT_TRUE(setting->Group(setting->SoundDefault));
    EXPECT_TRUE(setting->Group("MusicPanoramaCh1"));
    EXPECT_TRUE(setting->ValidateVoiceGroups());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty()) << ::testing::PrintToString(log.Messages());
}

}  // namespace
