/*
 * Reads a text table with one row per key and one column per language through the language
 * manager, and checks texts, font types and display times. Two tests use the demo pack; the others
 * write a small pack into a temporary folder, with a catalog that maps the table's address to a
 * CSV file. Those feed in broken cells and check that each costs only its own value, with a
 * message in the log, while the rest of the row stays usable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "game/Languages/LanguageManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using Tarn::Languages::LanguageFontType;
using Tarn::Languages::LanguageManager;

// Each test mounts the pack it needs, and the destructor unmounts it. The destructor body runs
// before the log and the base class go, so both still exist at that point.
class LanguageTextTableTest : public TarnTest::FreshWorld {
protected:
    ~LanguageTextTableTest() override { Engine::ContentPack::Unmount(); }
    void MountDemo() {
        // An ASSERT needs a function returning void, and a failure leaves only this method, not
        // the test that called it.
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    }
    Engine::LogCapture log;
};

TEST_F(LanguageTextTableTest, TheDemoTableGivesTextsInTwoLanguagesAndTheirFontTypes) {
    MountDemo();
    LanguageManager* languages = LanguageManager::I();
    EXPECT_EQ(languages->GetMessage("OS/Ch1/Letter_Look"), "A letter addressed to me.");
    EXPECT_EQ(languages->GetFontType("OS/Ch1/Letter_Look"), LanguageFontType::OS);
    EXPECT_EQ(languages->GetFontType("Talk/Ch1/Intro/Line1"), LanguageFontType::DeiChat);
    EXPECT_EQ(languages->GetFontType("Transfer/Ch1/Ending/Line1"), LanguageFontType::VoiceOver);
    EXPECT_EQ(languages->GetFontType("Talk/Ch1/Intro/AnswerA"), LanguageFontType::Choice);
    // The argument names a column of the table. A language without one does not fall back to
    // English but gives the bare key.
    languages->SetTextLanguage("zh-TW");
    EXPECT_EQ(languages->GetMessage("OS/Ch1/Letter_Look"), "一封寫給我的信。");
    languages->SetTextLanguage("ja");  // no column: the key
    EXPECT_EQ(languages->GetMessage("OS/Ch1/Letter_Look"), "OS/Ch1/Letter_Look");
    // An unknown key reads as itself, in the default font type; an empty one as nothing.
    EXPECT_EQ(languages->GetMessage("No/Such/Key"), "No/Such/Key");
    EXPECT_EQ(languages->GetFontType("No/Such/Key"), LanguageFontType::Default);
    EXPECT_EQ(languages->GetMessage(""), "");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Language] Just sent a null string to look up"));
}

TEST_F(LanguageTextTableTest, DisplayTimeIsTheRowsOwnElseTheVoiceElseThreeSecondsScaled) {
    MountDemo();
    LanguageManager* languages = LanguageManager::I();
    struct Case {
        const char* key;
        float voice;
        float scale;
        float expected;
    };
    // A negative voice length counts as no voice, just as zero does. The scale multiplies the
    // final time: 3 s x 1.5 = 4.5 s.
    const Case cases[] = {
        {"OS/Ch1/Open_01", 2.5f, 1, 3},       // the table's time wins over the voice
        {"OS/Ch1/Hall_Look", 2.5f, 1, 2.5f},  // no time: the voice
        {"OS/Ch1/Hall_Look", 0, 1, 3},        // neither: 3 s
        {"No/Such/Key", -1, 1, 3},           {"OS/Ch1/Hall_Look", 0, 1.5f, 4.5f},  // scaled by the text speed
    };
    for (const Case& c : cases) {
        languages->TextSpeedScale = c.scale;
        EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime(c.key, c.voice), c.expected) << c.key;
    }
}

TEST_F(LanguageTextTableTest, BadCellsAreLoggedAndKeepTheirDefaults) {
    TarnTest::TempFolder pack;
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the pack is mounted.
    std::ofstream(pack.Path() / "catalog.json")
        << R"({"assets": [{"address": "Languages/TextTable.csv", "path": "Texts.csv"}]})";
    // Row by row: an unknown font type, a time and a voice that are no numbers, a row without a
    // key, and a row that ends after its font type.
    std::ofstream(pack.Path() / "Texts.csv") << "Key,FontType,Time,Voice,en\n"
                                                "A,Shouting,2,,Hey\n"
                                                "B,OS,soon,1x,Later\n"
                                                ",OS,1,,No key\n"
                                                "C,NatChat\n";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    LanguageManager* languages = LanguageManager::I();
    EXPECT_EQ(languages->GetFontType("A"), LanguageFontType::Default);
    // The bad font type falls back to Default, but the text and the time of 2 s in the same row
    // are still read.
    EXPECT_EQ(languages->GetMessage("A"), "Hey");
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("A", 0), 2);
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("B", 0), 3);
    // "1x" gives 0 and not 1: a cell that only starts with a number is rejected as a whole.
    EXPECT_FLOAT_EQ(languages->FindRow("B")->Voice, 0);
    EXPECT_EQ(languages->GetFontType("C"), LanguageFontType::NatChat);
    EXPECT_EQ(languages->GetMessage("C"), "C");  // a short row: no text
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "font type of \"A\" is unknown"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Time of \"B\" is not a number"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Voice of \"B\" is not a number"));

    // The new header lacks the expected column names. The old table is released before the reload,
    // so that the changed file is read and not a copy still held in memory.
    std::ofstream(pack.Path() / "Texts.csv") << "Name,Text\nA,Hey\n";
    Engine::Resources::UnloadUnusedAssets();
    languages->Reload();
    EXPECT_EQ(languages->GetFontType("A"), LanguageFontType::Default);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the text table's header"));
}

// A time that is no time would hold a text for ever (or never): an error of the file's cell,
// read as blank.
TEST_F(LanguageTextTableTest, TimesThatAreInfiniteNotANumberOrNegativeAreFieldErrors) {
    TarnTest::TempFolder pack;
    std::ofstream(pack.Path() / "catalog.json")
        << R"({"assets": [{"address": "Languages/TextTable.csv", "path": "Texts.csv"}]})";
    // "inf" and "nan" can be parsed as floating-point values, so a check for "is a number" does
    // not stop them. The range needs a check of its own, which logs an error instead of a warning.
    std::ofstream(pack.Path() / "Texts.csv") << "Key,FontType,Time,Voice,en\n"
                                                "A,OS,inf,,Forever\n"
                                                "B,OS,nan,-1,Never\n"
                                                "C,OS,2,1.5,Fine\n";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    LanguageManager* languages = LanguageManager::I();
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("A", 0), 3);
    // The time counts as blank, so the voice length of 2 s passed in is used. The row itself
    // survives, as the lookup of its voice shows.
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("B", 2), 2);
    EXPECT_FLOAT_EQ(languages->FindRow("B")->Voice, 0);
    EXPECT_FLOAT_EQ(languages->CalculateTweenTextTime("C", 0), 2);
    EXPECT_FLOAT_EQ(languages->FindRow("C")->Voice, 1.5f);
    // One for the time of "A" and two for the time and voice of "B". The blank voice of "A" is no
    // error.
    EXPECT_EQ(3u, log.Count(Engine::LogType::Error));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "[Language] Texts.csv: the Time of \"A\" is not a time of 0 s or more: \"inf\""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Texts.csv: the Time of \"B\""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Texts.csv: the Voice of \"B\""));
}

}  // namespace
