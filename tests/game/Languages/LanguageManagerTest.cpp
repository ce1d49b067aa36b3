/*
 * Drives the language manager through lookups, display times, language changes and stored choices,
 * and compares the results, the log and the order of announced events. The first fixture replaces
 * the pack's setting with four small languages whose tables, replacement rules and times are made
 * in code, and a listener records events as short strings. Tests may edit that shared setting in
 * place, since the manager works on the same object. A second fixture leaves the demo pack's own
 * setting alone and checks that its languages agree with each other and can be drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/VixAudioDataHandler.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Lifetime.h"
#include "engine/files/FileSystem.h"
#include "engine/ui/Utf8.h"
#include "framework/Utilities/CsvReader.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Languages/LanguageChangedEvent.h"
#include "game/Languages/LanguageEvent.h"
#include "game/Languages/LanguageManager.h"
#include "game/Languages/TarnLangVoiceMapper.h"
#include "game/Languages/VoiceLanguageChangedEvent.h"
#include "game/Settings/RandomKeyHelper.h"
#include "game/Settings/StartupSettings.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/game/Languages/TextTables.h"

namespace {

using namespace Tarn;
using Languages::LanguageFontType;
using Languages::LanguageManager;
using Utilities::DomainEvents;

// The language events in the order they came.
class EventLog {
public:
    EventLog() {
        // The handlers are bound to this address, so the object must stay where it is until the
        // destructor removes the same three. The parameter type of each handler decides which
        // event it receives.
        DomainEvents::Register<&EventLog::OnLoaded>(this);
        DomainEvents::Register<&EventLog::OnText>(this);
        DomainEvents::Register<&EventLog::OnVoice>(this);
    }
    ~EventLog() {
        DomainEvents::Unregister<&EventLog::OnLoaded>(this);
        DomainEvents::Unregister<&EventLog::OnText>(this);
        DomainEvents::Unregister<&EventLog::OnVoice>(this);
    }
    const Engine::Lifetime& GetLifetime() const { return m_life; }
    std::vector<std::string> events;

private:
    // The load event adds a fixed word, while the other two add the key they carry. An empty key
    // therefore shows up as "text " with nothing after the space.
    void OnLoaded(const std::shared_ptr<Languages::LanguageEvent>&) { events.push_back("loaded"); }
    void OnText(const Languages::LanguageChangedEvent& e) { events.push_back("text " + e.language); }
    void OnVoice(const Languages::VoiceLanguageChangedEvent& e) { events.push_back("voice " + e.language); }
    Engine::Lifetime m_life;
};

// Four languages of the test's own, their tables served from "Test/TypeSettings/".
class LanguageManagerTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
        setting = std::make_shared<Languages::LanguageSetting>();
        setting->DefaultLanguage = "English";
        // "Chinese" is listed under the traditional info alone, and both Chinese infos share one
        // voice type. The device language and voice tests rest on these two facts.
        const struct {
            const char* key;
            std::vector<std::string> systems;
            Vix::VoiceType voice;
            const char* name;
        } infos[] = {
            {"English", {"English"}, Vix::VoiceType::EN, "English"},
            {"Japanese", {"Japanese"}, Vix::VoiceType::JP, "日本語"},
            {"ChineseTraditional", {"ChineseTraditional", "Chinese"}, Vix::VoiceType::ZH, "繁體中文"},
            {"ChineseSimplified", {"ChineseSimplified"}, Vix::VoiceType::ZH, "簡體中文"}};
        for (const auto& i : infos) {
            Languages::LanguageInfo& info = setting->Infos.emplace_back();
            info.Key = i.key;
            info.Languages = i.systems;
            info.Voice = i.voice;
            info.Path = "Test/TypeSettings/";
            info.DisplayName = i.name;
        }
        // Each rule gives the text to find, its replacement and the font types it applies to. The
        // order matters, as a later rule works on the result of an earlier one. The second rule
        // also lists Unknown, to show that such a listing has no effect.
        setting->Replaces = {{"a", "b", {LanguageFontType::Paper}},
                             {"b", "c", {LanguageFontType::Paper, LanguageFontType::Unknown}},
                             {"x", "y", {LanguageFontType::OS}}};
        texts.Use(setting).Folder("Test/TypeSettings/");
        // The same "a b x" is stored under three font types, so any difference between the
        // returned texts comes from the rules. "Both" is put into two tables to provoke the
        // duplicate warning.
        texts.Add("Plain", LanguageFontType::Unknown, "a b x")
            .Add("Paper", LanguageFontType::Paper, "a b x")
            .Add("Thought", LanguageFontType::OS, "a b x")
            .Add("Both", LanguageFontType::Paper, "one")
            .Add("Both", LanguageFontType::OS, "two")
            .Add("Timed", LanguageFontType::OS, "four seconds", 4)
            .AddIn("Japanese", "Timed", LanguageFontType::OS, "四秒");
        // Holds a time of zero, a time that is no number, a row without a time and a second time
        // for "Timed". It has to be in place before Apply loads the language.
        setting->TextSetting = std::make_shared<Engine::TextAsset>("Zero,0\nWord,soon\nShort\nTimed,9\n");
        texts.Add("Zero", LanguageFontType::OS, "zero").Add("Word", LanguageFontType::OS, "word");
        texts.Apply("English");
        // Drops what was recorded while the fixture loaded English, so a test sees only the events
        // it causes.
        events.clear();
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }

    Engine::LogCapture log;
    TarnTest::TempFolder m_data;
    std::shared_ptr<Languages::LanguageSetting> setting;
    TarnTest::TextTables texts;
    // Must be declared before the reference below, because members are initialised in the order of
    // their declaration and the reference binds to this object's list.
    EventLog eventLog;
    std::vector<std::string>& events = eventLog.events;
};

TEST_F(LanguageManagerTest, TextsComeFromTheFirstTableAndTakeTheirFontTypesRules) {
    LanguageManager* languages = LanguageManager::I();
    const struct {
        const char* key;
        const char* text;
        LanguageFontType type;
    } cases[] = {
        {"Plain", "a b x", LanguageFontType::Unknown},  // Unknown: no rule applies, even one listing it
        {"Paper", "c c x", LanguageFontType::Paper},    // a -> b, then that b -> c
        {"Thought", "a b y", LanguageFontType::OS},
        {"Both", "one", LanguageFontType::Paper},  // the Paper table comes first
        {"Missing", "Missing", LanguageFontType::Default},
    };
    for (const auto& c : cases) {
        // A key that is not found comes back as its own name, so the text alone cannot prove that
        // it exists. That is why IsContainsKey is asked as well.
        EXPECT_EQ(languages->GetMessage(c.key), c.text) << c.key;
        EXPECT_EQ(languages->GetFontType(c.key), c.type) << c.key;
        EXPECT_EQ(languages->IsContainsKey(c.key), std::string(c.key) != "Missing") << c.key;
    }
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[LanguageManager] Key重複: Both"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[LanguageManager] 在English 中找不到 Missing"));
    // The one warning is the duplicate "Both". This count has to come before the empty lookup
    // below, which adds a warning of its own.
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u) << "a missing key is no warning";
    EXPECT_EQ(languages->GetMessage(""), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Language] Just sent a null string to look up"));
    EXPECT_EQ(languages->DisplayName(), "English");
}

TEST_F(LanguageManagerTest, ARowWithoutTextIsLoggedAndSkipped) {
    // "Alone" has no text cell at all, while "Empty" has one with nothing in it. Only the first is
    // a faulty row.
    texts.AddLine(LanguageFontType::OS, "Alone").Add("Empty", LanguageFontType::OS, "");
    // The rows were added after the fixture's Apply, so the tables must be read again before they
    // count.
    LanguageManager::I()->Reload();
    // An empty result proves that the row was kept, because an absent key would come back as
    // "Empty".
    EXPECT_EQ(LanguageManager::I()->GetMessage("Empty"), "");
    EXPECT_FALSE(LanguageManager::I()->IsContainsKey("Alone"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[LanguageManager] 資料有誤: Alone"));
}

TEST_F(LanguageManagerTest, DisplayTimesFallBackToTheVoiceThenThreeSecondsAndFollowTheSpeed) {
    LanguageManager* languages = LanguageManager::I();
    const struct {
        const char* key;
        float voice;
        int speed;
        float seconds;
    } cases[] = {
        {"Timed", 0, 100, 4},     // the table's time; the later "Timed,9" row is not read
        {"Timed", 1.5f, 100, 4},  // the table wins over the voice
        {"Zero", 1.5f, 100, 1.5f},
        {"Zero", 0, 100, 3},
        {"Word", 1.5f, 100, 3},  // its row did not parse:
                                 // the key has 3 s of its
                                 // own
        {"Missing", 2, 100, 2},
        {"Missing", 0, 100, 3},
        {"Timed", 0, 150, 6},
        {"Zero", 2, 50, 1},
    };
    for (const auto& c : cases) {
        // Written straight into the setting without a reload, so the speed must be read anew at
        // each calculation.
        setting->TextTime.SpeedPercent = c.speed;
        EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime(c.key, c.voice), c.seconds)
            << c.key << " " << c.voice;
    }
    setting->TextTime.IsDebug = true;
    (void)languages->CalculateTweenTextTime("Zero", 2);
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "[音檔長度] Zero 播放 2s x 50%"));
}

TEST_F(LanguageManagerTest, AChangeLoadsStoresAndAnnouncesTheKeyAsGiven) {
    LanguageManager* languages = LanguageManager::I();
    languages->ChangeLanguage("English");
    EXPECT_TRUE(events.empty()) << "the current language: nothing";
    languages->ChangeLanguage("Japanese");
    // The load has to be announced before the text change, so that listeners of the second event
    // can already read the new texts.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "text Japanese"}));
    EXPECT_EQ(languages->GetMessage("Timed"), "四秒");
    EXPECT_EQ(languages->DisplayName(), "日本語");
    EXPECT_EQ(Common::DeviceCacher::Language(), "Japanese");
    events.clear();
    // An empty key drops the player's choice. The language in use becomes English, but both the
    // stored value and the announced key stay empty.
    languages->ChangeLanguage("");
    EXPECT_EQ(languages->Language(), "English");
    EXPECT_EQ(Common::DeviceCacher::Language(), "") << "the next start follows the device again";
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "text "}));
}

// The start-up hands over the stored choice itself, which the change then stores again.
TEST_F(LanguageManagerTest, TheStoredChoiceItselfCanBeTheKeyOfAChange) {
    Common::DeviceCacher::SaveLanguage("Japanese");
    // The argument may refer to the very string that the change writes to. If the key were lost on
    // the way, the language, the event or the stored value below would differ.
    LanguageManager::I()->ChangeStoredLanguage(Common::DeviceCacher::Language());
    EXPECT_EQ(LanguageManager::I()->Language(), "Japanese");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "text Japanese"}));
    EXPECT_EQ(Common::DeviceCacher::Language(), "Japanese");
}

TEST_F(LanguageManagerTest, TheDeviceLanguagePicksTheFirstInfoListingItElseTheDefault) {
    // The name is looked up in the list of device languages, not among the keys, which is how
    // "Chinese" leads to the traditional info. "Klingon" comes last, when the simplified one is
    // active, so English can only be the result of the fallback.
    const std::pair<const char*, const char*> cases[] = {{"Japanese", "Japanese"},
                                                         {"Chinese", "ChineseTraditional"},
                                                         {"ChineseSimplified", "ChineseSimplified"},
                                                         {"Klingon", "English"}};
    for (const auto& [system, key] : cases) {
        LanguageManager::I()->ChangeLanguageBySystem(system);
        EXPECT_EQ(LanguageManager::I()->Language(), key) << system;
    }
}

TEST_F(LanguageManagerTest, TheVoiceLanguageIsTheStoredOneElseJapaneseOrEnglish) {
    LanguageManager* languages = LanguageManager::I();
    // No voice has been stored yet, so the voice follows the text language. Only Japanese keeps
    // its own; traditional Chinese gets English although its info names a Chinese voice.
    const std::pair<const char*, const char*> defaults[] = {
        {"Japanese", "Japanese"}, {"ChineseTraditional", "English"}, {"English", "English"}};
    for (const auto& [text, voice] : defaults) {
        languages->SetLanguage(text);
        EXPECT_EQ(languages->VoiceLanguage(), voice) << text;
    }
    // The loop ends with English as text and voice, which makes the next call a change to the
    // current language that must leave no event.
    events.clear();
    languages->ChangeVoiceLanguage("English");  // the current one
    languages->ChangeVoiceLanguage("ChineseSimplified");
    EXPECT_EQ(languages->VoiceLanguage(), "ChineseSimplified");
    // Both Chinese voices share one name, unlike the text languages, whose display names tell
    // traditional from simplified.
    EXPECT_EQ(languages->VoiceLanguageDisplayName(), "中文");
    languages->ChangeVoiceLanguage("ChineseTraditional");
    EXPECT_EQ(languages->VoiceLanguageDisplayName(), "中文");
    // Unlike an empty text language, an empty voice key is resolved first, so the stored value is
    // "English" and not an empty string.
    languages->ChangeVoiceLanguage("");
    EXPECT_EQ(Common::DeviceCacher::VoiceLanguage(), "English");
    EXPECT_EQ(events, (std::vector<std::string>{"voice ChineseSimplified", "voice ChineseTraditional",
                                                "voice English"}))
        << "an empty key is announced as the default it stored";
    languages->ChangeVoiceLanguage("Japanese");
    EXPECT_EQ(languages->VoiceLanguageDisplayName(), "日本語");
}

// Keys read back from a save are outside input: an old or edited save must not leave the game
// without texts or voices.
TEST_F(LanguageManagerTest, AStoredKeyNoInfoNamesFallsBackToTheDefault) {
    LanguageManager* languages = LanguageManager::I();
    // Starts away from the default, so that the fallback to English is a real change with a load
    // and an event.
    languages->SetLanguage("Japanese");
    events.clear();
    // "en" is not among the configured keys. The default takes its place in the save too, so the
    // bad key does not come back at the next start.
    languages->ChangeStoredLanguage("en");
    EXPECT_EQ(languages->Language(), "English");
    EXPECT_EQ(languages->GetMessage("Timed"), "four seconds");
    EXPECT_EQ(Common::DeviceCacher::Language(), "English");
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "text English"}));
    // Bypasses the manager to plant a bad key, which is then caught on reading. English is the
    // answer because the text language is English by now; under Japanese texts the default voice
    // would be Japanese.
    Common::DeviceCacher::SaveVoiceLanguage("ja");
    EXPECT_EQ(languages->VoiceLanguage(), "English");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "the stored text language \"en\" is not configured"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "the stored voice language \"ja\" is not configured"));
    for (Engine::LogType type : {Engine::LogType::Warning, Engine::LogType::Error})
        EXPECT_FALSE(log.Contains(type, "stored")) << "a plain log: the chapter runs fail on warnings";
}

TEST_F(LanguageManagerTest, ALanguageWithoutInfoOrTablesKeepsOrEmptiesTheTexts) {
    LanguageManager* languages = LanguageManager::I();
    // Without an info there is nothing to load from, so the change is refused with an error and
    // the English texts remain.
    languages->SetLanguage("Klingon");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "no language info for \"Klingon\""));
    EXPECT_EQ(languages->GetMessage("Timed"), "four seconds") << "the shown texts stay";
    // Entry 1 is Japanese. Its info still exists but its folder holds no tables, so this time the
    // old texts are dropped, lookups return their keys and no load is announced.
    setting->Infos[1].Path = "Nowhere/";
    events.clear();
    languages->SetLanguage("Japanese");
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(languages->HasTexts());
    EXPECT_EQ(languages->GetMessage("Timed"), "Timed");
    EXPECT_EQ(languages->DisplayName(), "English") << "kept from the last load";
}

TEST_F(LanguageManagerTest, TextKeysByFragmentInLoadOrderFeedTheRandomKeys) {
    LanguageManager* languages = LanguageManager::I();
    // Of the seven keys only these two contain an "a". Sorted by name "Paper" would come first, so
    // the expected order is that of loading.
    EXPECT_EQ(languages->GetTextKeys("a"), (std::vector<std::string>{"Plain", "Paper"}));
    // Seven different keys were added by the fixture; "Both" counts once although two tables hold
    // it.
    EXPECT_EQ(languages->GetTextKeys(std::nullopt).size(), 7u);
    // The fragment fits a single key, which makes the random pick predictable.
    EXPECT_EQ(Settings::RandomKeyHelper::GetRandomKey("Thou"), "Thought");
}

TEST_F(LanguageManagerTest, TheVoiceSetIsTheInfosAndAnUnknownLanguageIsAConfigurationError) {
    const Languages::TarnLangVoiceMapper mapper;
    EXPECT_EQ(mapper.GetVoiceType("ChineseSimplified"), Vix::VoiceType::ZH);
    EXPECT_EQ(mapper.GetVoiceType("Japanese"), Vix::VoiceType::JP);
    EXPECT_EQ(mapper.GetVoiceType("English"), Vix::VoiceType::EN);
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too and has to
    // match to the letter.
    try {
        (void)mapper.GetVoiceType("fr");
        ADD_FAILURE() << "no error";
    } catch (const Vix::AudioConfigurationException& e) {
        EXPECT_STREQ(e.what(), "Can find language info of fr");
    }
}

TEST_F(LanguageManagerTest, TheTypeSettingPathsJoinWithAnotherSlash) {
    // The folder already ends in a slash and the join adds one more. The result is expected
    // exactly so, and the last check confirms that an asset is still found when the folder in its
    // info ends that way.
    EXPECT_EQ(LanguageManager::GetTypeSettingPath("Languages/TypeSettings/", "English"),
              "Languages/TypeSettings//English");
    EXPECT_EQ(LanguageManager::GetMessagePath("Languages", "Japanese", LanguageFontType::DeiChat),
              "Languages/Japanese_DeiChat");
    ASSERT_NE(LanguageManager::I()->LoadMessageAsset("Japanese"), nullptr) << "the doubled slash is found";
}

// The pack itself: its four languages hold every key, of one font type, and the Chinese and
// Japanese labels have a font that draws them.
class DemoLanguagesTest : public TarnTest::FreshWorld {
protected:
    // Sets up no setting or tables of its own, so the lookups run on what the pack delivers.
    void SetUp() override {
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
    }
    void TearDown() override { Engine::ContentPack::Unmount(); }
    Engine::LogCapture log;
};

TEST_F(DemoLanguagesTest, EveryKeyIsInEveryLanguageWithItsFontType) {
    LanguageManager* languages = LanguageManager::I();
    languages->SetLanguage("English");
    const std::vector<std::string> keys = languages->GetTextKeys(std::nullopt);
    ASSERT_GT(keys.size(), 30u);
    std::vector<LanguageFontType> types;
    // Collected while English is active, since the manager answers for the current language only.
    // The two lists run in parallel, with types[i] belonging to keys[i].
    for (const auto& key : keys) types.push_back(languages->GetFontType(key));
    for (const char* language : {"Japanese", "ChineseTraditional", "ChineseSimplified"}) {
        languages->SetLanguage(language);
        // An equal number of keys, together with the check that each English key exists, rules out
        // both missing and surplus keys.
        EXPECT_EQ(languages->GetTextKeys(std::nullopt).size(), keys.size()) << language;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(languages->GetFontType(keys[i]), types[i]) << language << " " << keys[i];
            const std::string text = languages->GetMessage(keys[i]);
            // Needed beside the check for empty text: a missing key returns its own name, which is
            // not empty and would pass.
            ASSERT_TRUE(languages->IsContainsKey(keys[i])) << language << " " << keys[i];
            EXPECT_FALSE(text.empty()) << language << " " << keys[i];
            const Languages::LanguageFont* font = languages->GetFont(types[i]);
            ASSERT_TRUE(font && font->FontAsset) << language << " " << keys[i];
            // Decoded into code points first, as a Chinese or Japanese character takes several
            // bytes in UTF-8 and the font is asked for whole characters.
            for (char32_t c : Engine::Utf8::Decode(text))
                EXPECT_TRUE(font->FontAsset->HasCharacter(c)) << language << " " << keys[i];
        }
    }
    // The voice length of 9 s is a decoy. A line without a time of its own would return 9, so 2.5
    // and 3 show that the table's times were used.
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("Talk/Ch1/Intro/Line1", 9), 2.5f);
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("Transfer/Ch1/Ending/Line1", 9), 3);
    // Comes last so that it covers every load and lookup above. The collected messages are printed
    // on failure to show which one broke it.
    EXPECT_EQ(log.Count(Engine::LogType::Warning) + log.Count(Engine::LogType::Error), 0u)
        << testing::PrintToString(log.Messages());
}

}  // namespace
