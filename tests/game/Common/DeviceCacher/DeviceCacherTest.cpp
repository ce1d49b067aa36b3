/*
 * Checks the device save store from first start to damaged files. The tests write records through
 * DeviceCacher, compare the stored JSON with exact text, then call Restart and Init to load the
 * same file again, which separates what reached the disk from what was only in memory. Each branch
 * and environment pair has a file of its own, and the last argument of Init decides whether flow
 * and game records are written. Log capture, the replaceable file writer and injected open
 * failures cover the error paths; these are global, so each test puts them back.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileFaults.h"
#include "engine/loop/World.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "game/Common/DeviceCacher/GameTimeManager.h"
#include "tests/game/Common/DeviceCacher/SaveFixture.h"

namespace fs = std::filesystem;
using Tarn::Common::Chapter;
using Tarn::Common::DeviceCacher;
using Tarn::Common::FileBaseDeviceCache;
using Tarn::Common::FlowData;
using Tarn::Common::GameTimeManager;
using Tarn::GameFlow::GameFlowId;

namespace {

// Reads in binary mode so that saves can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class DeviceCacherTest : public TarnTest::SaveFixture {
protected:
    // Open failures are global, so they are cleared here as well, for a test that leaves early on
    // a failed assertion.
    ~DeviceCacherTest() override { Engine::FileFaults::Clear(); }
};

// A record whose serialization hook writes another record into the same store.
Engine::FileBasedPrefs* g_hookStore = nullptr;
struct HookedRecord {
    int value = 0;
    void OnBeforeSerialize() const {
        Tarn::Common::GameData inner;
        inner.GameTime = 2.5f;
        // The pointer is set only while one test runs. When it is null the record serializes
        // without writing anything else.
        if (g_hookStore) FileBaseDeviceCache::Set(*g_hookStore, "Inner", inner);
    }
    static void Reflect(Engine::TypeBuilder<HookedRecord>& t) { t.Field("value", &HookedRecord::value); }
};

}  // namespace

TEST_F(DeviceCacherTest, FirstStartCreatesTheFileWithDefaults) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);

    ASSERT_TRUE(fs::exists(m_temp.Path() / "Record" / "Production" / "TARN_Record_Production_Release"));
    // The key carries the branch and environment names, while the device options further down are
    // stored under the plain key "DeviceData". The default flow record is present right after
    // Init, without any explicit save.
    EXPECT_EQ(StoredJson("Production_Release_FlowData"), R"({"RecordId":{"Id":10101},"PassGroups":[]})");
    EXPECT_TRUE(DeviceCacher::Language().empty());
    EXPECT_TRUE(DeviceCacher::VoiceLanguage().empty());
    EXPECT_FALSE(DeviceCacher::IsMotion());
    const auto& options = DeviceCacher::DeviceData();
    for (float volume :
         {options.MusicVolume, options.SoundVolume, options.VoiceVolume, options.AmbienceVolume})
        EXPECT_EQ(volume, 0.5f);
    EXPECT_FALSE(options.IsVibration);
    auto flow = DeviceCacher::GetBranchData(Branch::Production)->FlowData;
    EXPECT_EQ(flow->RecordId->Id, 10101);
    EXPECT_TRUE(flow->IsNewGame());
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch1);
    EXPECT_TRUE(DeviceCacher::GetPassChapters().empty());
    EXPECT_EQ(DeviceCacher::GetSavedGameTime(), 0.0f);

    DeviceCacher::SaveLanguage("ja");
    EXPECT_EQ(StoredJson("DeviceData"),
              R"({"Language":"ja","VoiceLanguage":"","IsMotion":false,"MusicVolume":0.5,"SoundVolume":0.5,)"
              R"("VoiceVolume":0.5,"AmbienceVolume":0.5,"IsVibration":false,"IsCollectionUnlock":false,)"
              R"("RateMeCount":0})");
    // Passed chapters are stored as numbers, so Ch3 becomes 3, and the whole game record is
    // written, including a play time that was not touched.
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
    EXPECT_EQ(StoredJson("Production_Release_GameData"), R"({"PassChapter":[3],"GameTime":0.0})");
}

TEST_F(DeviceCacherTest, WriteSwitchOffLeavesFlowAndGameRecordsButSavesDeviceOptions) {
    DeviceCacher::Init(Branch::Production, Env::Release, false);
    EXPECT_FALSE(StoredJson("Production_Release_FlowData"));

    DeviceCacher::SaveLanguage("en");
    DeviceCacher::DeviceData().MusicVolume = 0.25f;
    // DeviceData() returns a reference to the live options, so the line above has already changed
    // them in memory; this call is what writes them to the file.
    DeviceCacher::SetDeviceData(DeviceCacher::DeviceData());
    DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch4), true);
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
    DeviceCacher::AppendGameTime(12);
    DeviceCacher::ResetGameTime(Branch::Production);
    GameTimeManager::I()->ResetPlaytimeCache();
    // Lets the game clock move on so that SavePlaytime has time to add. Without it the missing
    // game record would prove little.
    Engine::World::Get().RunFor(2);
    GameTimeManager::I()->SavePlaytime();

    EXPECT_FALSE(StoredJson("Production_Release_FlowData"));
    EXPECT_FALSE(StoredJson("Production_Release_GameData"));
    auto options = Engine::JsonUtility::FromJson<Tarn::Common::DeviceData>(*StoredJson("DeviceData"));
    EXPECT_EQ(options.Language, "en");
    EXPECT_EQ(options.MusicVolume, 0.25f);
    // The record in memory still follows the game.
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch4);
}

TEST_F(DeviceCacherTest, FlowRecordKeepsIdAndPassedGroupsButNotThePointer) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    // The id packs chapter, step and the third number as two decimal digits each after the
    // chapter: 2, 3, 1 gives 20301. The fourth number, the pointer, is not part of the id, so it
    // comes back as 0 after the restart.
    auto record = std::make_shared<FlowData>(std::make_shared<GameFlowId>(Chapter::Ch2, 3, 1, 4));
    record->PassGroups = {20302, 20303};
    DeviceCacher::SetFlowData(Branch::Production, record, true);
    // The holder keeps the very object it was given.
    EXPECT_EQ(DeviceCacher::GetBranchData(Branch::Production)->FlowData, record);
    EXPECT_EQ(StoredJson("Production_Release_FlowData"),
              R"({"RecordId":{"Id":20301},"PassGroups":[20302,20303]})");

    // Restart drops the state in memory, so the values below can only come from the file.
    Restart();
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    auto back = DeviceCacher::GetBranchData(Branch::Production)->FlowData;
    EXPECT_EQ(back->RecordId->Id, 20301);
    EXPECT_EQ(back->Pointer(), 0);
    EXPECT_EQ(back->PassGroups, (std::vector<int32_t>{20302, 20303}));
    // The step is worked out from the stored id: the middle digits of 20301 are 03.
    EXPECT_EQ(back->Step(), 3);
    EXPECT_FALSE(back->IsNewGame());

    // A record saved without isRecord stays in memory only.
    DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch5), false);
    // The chapter in memory moves to Ch5 while the file keeps the record saved before, so a
    // restart at this point would return to 20301.
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch5);
    EXPECT_EQ(StoredJson("Production_Release_FlowData"),
              R"({"RecordId":{"Id":20301},"PassGroups":[20302,20303]})");
}

// The answers chosen are written only when there are some; a record stored without them (an
// older save) reads as one with none.
TEST_F(DeviceCacherTest, FlowRecordWritesTheAnswersOnlyWhenThereAreSome) {
    const struct {
        std::vector<std::string> answers;
        const char* stored;
    } cases[] = {
        {{}, R"({"RecordId":{"Id":10201},"PassGroups":[10202]})"},
        {{"Flag/Ch1/AnswerA"},
         R"({"RecordId":{"Id":10201},"PassGroups":[10202],"Answers":["Flag/Ch1/AnswerA"]})"},
        {{"Flag/Ch1/AnswerA", "Flag/Ch2/AnswerB"},
         R"({"RecordId":{"Id":10201},"PassGroups":[10202],"Answers":["Flag/Ch1/AnswerA","Flag/Ch2/AnswerB"]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // The rows share one save file, and each one replaces the flow record of the row before.
        // The restart closes what the previous row left open.
        Restart();
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        // Chapter 1 and step 2 give the id 10201, the third number being 1 by default.
        auto record = std::make_shared<FlowData>(Chapter::Ch1, 2);
        record->PassGroups = {10202};
        record->Answers = c.answers;
        DeviceCacher::SetFlowData(Branch::Production, record, true);
        EXPECT_EQ(StoredJson("Production_Release_FlowData"), c.stored);

        Restart();
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        auto back = DeviceCacher::GetBranchData(Branch::Production)->FlowData;
        EXPECT_EQ(back->RecordId->Id, 10201);
        EXPECT_EQ(back->PassGroups, std::vector<int32_t>{10202});
        EXPECT_EQ(back->Answers, c.answers);
    }
}

TEST_F(DeviceCacherTest, SavePassChapterAddsEachChapterOnceAndUnknownClears) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    Engine::LogCapture log;
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch1);
    // The list keeps the order in which chapters were passed, not their numeric order, and the
    // second Ch3 adds nothing.
    EXPECT_EQ(DeviceCacher::GetPassChapters(), (std::vector<Chapter>{Chapter::Ch3, Chapter::Ch1}));
    EXPECT_FALSE(DeviceCacher::IsAllPass());
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch10);
    // Passing Ch10 is enough for IsAllPass: the list holds only Ch3, Ch1 and Ch10 at this point.
    EXPECT_TRUE(DeviceCacher::IsAllPass());
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Unknown);
    EXPECT_TRUE(DeviceCacher::GetPassChapters().empty());
    EXPECT_FALSE(DeviceCacher::IsAllPass());
    // Every call logs, even the repeated Ch3 that leaves the list as it was, and clearing has a
    // message of its own.
    EXPECT_EQ(
        log.Messages(Engine::LogType::Log),
        (std::vector<std::string>{"SavePassChapter: Ch3", "SavePassChapter: Ch3", "SavePassChapter: Ch1",
                                  "SavePassChapter: Ch10", "SavePassChapter: Clear all"}));

    // The list form replaces the list; the completed chapters survive a play-time reset.
    DeviceCacher::SavePassChapter(Branch::Production, Env::Release, {Chapter::Ch2, Chapter::Ch1});
    DeviceCacher::AppendGameTime(5);
    DeviceCacher::ResetGameTime(Branch::Production);
    EXPECT_EQ(DeviceCacher::GetPassChapters(), (std::vector<Chapter>{Chapter::Ch2, Chapter::Ch1}));
    EXPECT_EQ(DeviceCacher::GetSavedGameTime(), 0.0f);
}

TEST_F(DeviceCacherTest, PlayTimeFollowsTheGameClock) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    DeviceCacher::AppendGameTime(100);
    auto& world = Engine::World::Get();
    world.RunFor(1);
    GameTimeManager* time = GameTimeManager::I();
    // Marks the current clock time as the start of counting, so the second that has already run is
    // left out and the total is just the saved 100.
    time->ResetPlaytimeCache();
    EXPECT_FLOAT_EQ(time->GetCurrentGametime(), 100);

    world.RunFor(30, 0.5f);
    // The elapsed time is taken from the clock and not assumed to be 30, because the world
    // advances in whole frames of half a second.
    float played = Engine::Time::time() - time->prevPlayTime();
    EXPECT_NEAR(played, 30, 0.5f);
    EXPECT_FLOAT_EQ(time->GetCurrentGametime(), 100 + played);
    // Saving adds the played time to the stored total and moves the start mark to now. If the mark
    // stayed, the next line but one would count the same seconds twice and read about 160 instead
    // of 130.
    time->SavePlaytime();
    EXPECT_FLOAT_EQ(DeviceCacher::GetSavedGameTime(), 100 + played);
    EXPECT_FLOAT_EQ(time->GetCurrentGametime(), 100 + played);

    // Scaled time: at half speed 10 s of frames count as 5 s.
    Engine::Time::SetTimeScale(0.5f);
    world.RunFor(10, 0.5f);
    // The time scale is global, so it goes back to 1 before the check.
    Engine::Time::SetTimeScale(1);
    EXPECT_NEAR(time->GetCurrentGametime(), 100 + played + 5, 0.5f);
}

TEST_F(DeviceCacherTest, SaveMotionWritesTheStoredOptionsOnly) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    DeviceCacher::SaveMotion(true);
    // The options in memory keep the old motion setting for the rest of the session. The new one
    // takes effect when the file is read at the next start.
    EXPECT_FALSE(DeviceCacher::IsMotion());
    auto options = Engine::JsonUtility::FromJson<Tarn::Common::DeviceData>(*StoredJson("DeviceData"));
    EXPECT_TRUE(options.IsMotion);

    Restart();
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    EXPECT_TRUE(DeviceCacher::IsMotion());
}

TEST_F(DeviceCacherTest, OtherPairsUseTheirOwnFilesWithoutRetargetingTheStore) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    FileBaseDeviceCache::SetInt("MazeA_Count", 1);

    Tarn::Common::DeviceData other;
    other.Language = "zh";
    DeviceCacher::SetDeviceData(Branch::Production, Env::Test, other);
    DeviceCacher::SavePassChapter(Branch::Production, Env::Test, Chapter::Ch2);
    EXPECT_EQ(DeviceCacher::GetPassChapters(Branch::Production, Env::Test),
              std::vector<Chapter>{Chapter::Ch2});

    // The plain values still go to the current pair's file.
    FileBaseDeviceCache::SetInt("MazeA_Count", FileBaseDeviceCache::GetInt("MazeA_Count") + 1);
    EXPECT_EQ(StoredInt("MazeA_Count"), 2);
    EXPECT_FALSE(StoredInt("MazeA_Count", Branch::Production, Env::Test));
    // The stored integer 2 reads as true, which also shows that the default of false was not used.
    EXPECT_TRUE(FileBaseDeviceCache::GetBool("MazeA_Count", false));

    // Same folder, two files.
    EXPECT_EQ(SaveFile(Branch::Production, Env::Test).parent_path(), SaveFile().parent_path());
    EXPECT_EQ(Engine::JsonUtility::FromJson<Tarn::Common::DeviceData>(
                  *StoredJson("DeviceData", Branch::Production, Env::Test))
                  .Language,
              "zh");
    // Both files use the same "DeviceData" key, so only the choice of file keeps the pairs apart.
    // The current pair has saved no options yet, so its file has no such record.
    EXPECT_FALSE(StoredJson("DeviceData"));
    EXPECT_TRUE(DeviceCacher::GetPassChapters().empty());
    EXPECT_TRUE(StoredJson("Production_Test_GameData", Branch::Production, Env::Test));
    EXPECT_FALSE(StoredJson("Production_Release_GameData"));
}

TEST_F(DeviceCacherTest, DamagedSaveStartsWithDefaultsKeepsTheFileAsideAndLogsOnce) {
    struct Case {
        const char* name;
        std::string bytes;  // the whole file, or empty to store `value` as the flow record
        std::string value;
    };
    // The random bytes are given with their length because they contain a zero byte, which would
    // otherwise end the string early. The truncated row leaves both fields empty, as its bytes are
    // cut from a real save in the loop.
    const Case cases[] = {
        {"truncated file", "", ""},
        {"random bytes", std::string("\x13\xfe\x00\x88\x7f\xc2PK\x03\x04", 10), ""},
        {"bad Base64", "", "eyJSZWNvcmRJZCI6!!!"},
        {"JSON of the wrong shape", "", Engine::Base64::Encode(R"({"RecordId":"x","PassGroups":[]})")},
        {"not JSON", "", Engine::Base64::Encode("RecordId=20101")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // A good save to start from.
            DeviceCacher::Init(Branch::Production, Env::Release, true);
            DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch3), true);
            DeviceCacher::SaveLanguage("en");
            Restart();
        }
        const fs::path file = SaveFile();
        std::string bytes = c.bytes;
        if (std::string(c.name) == "truncated file") {
            bytes = ReadAll(file);
            bytes.resize(bytes.size() / 2);
        } else if (bytes.empty()) {
            // Writes the bad value through the real store format, so the file itself is sound and
            // only the one flow record in it cannot be read. This tests a different failure from
            // the truncated and random files.
            Engine::FileBasedPrefs prefs(
                Tarn::Common::DeviceRecordHelper::GetSettings(Branch::Production, Env::Release));
            prefs.SetString("Production_Release_FlowData", c.value);
            bytes = ReadAll(file);
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Init opens the file.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

        Engine::LogCapture log;
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch1);
        // Asks for a second record from the same save. The damage has been reported once by now,
        // so this must not log another error.
        DeviceCacher::GetPassChapters();
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_EQ(log.Entries().size(), 1u);
        // The copy set aside holds exactly the damaged bytes, so nothing of the player's file is
        // lost when the defaults are written.
        EXPECT_EQ(ReadAll(fs::path(file.string() + ".damaged")), bytes);
        // Start-up wrote a good record over the damaged one.
        EXPECT_EQ(StoredJson("Production_Release_FlowData"), R"({"RecordId":{"Id":10101},"PassGroups":[]})");
        // Restart comes first so that no open store outlives its file. Removing the folder also
        // removes the ".damaged" copy, which would otherwise be there for the next row to find.
        Restart();
        fs::remove_all(m_temp.Path() / "Record");
    }
}

TEST_F(DeviceCacherTest, WriterStoppedBeforeTheRenameLeavesAReadableSave) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch2), true);

    // Stands in for a process that dies halfway: half of the bytes go to the temporary file, the
    // save itself is not touched, and the failure is reported through the error text and the
    // return value.
    Engine::FileBasedPrefs::SetWriter([](const fs::path& path, std::string_view bytes, std::string* error) {
        std::ofstream(Engine::AtomicFile::TempPathFor(path), std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
        *error = "killed before the rename";
        return false;
    });
    {
        Engine::LogCapture log;
        DeviceCacher::SetFlowData(Branch::Production, std::make_shared<FlowData>(Chapter::Ch3), true);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "killed before the rename"));
    }
    // Brings back the normal writer, which is shared by all stores, before the next start may need
    // to write.
    Engine::FileBasedPrefs::SetWriter(nullptr);

    Restart();
    Engine::LogCapture log;
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    // The failed save of Ch3 is gone with the old session, and the file still holds Ch2. The
    // half-written temporary file left beside it causes no log entry either.
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch2);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(DeviceCacherTest, RecordWrittenWhileAnotherIsEncodedKeepsBoth) {
    auto& store = Tarn::Common::DeviceRecordHelper::GetStore(Branch::Production, Env::Release);
    g_hookStore = &store;
    HookedRecord outer;
    outer.value = 5;
    // While "Outer" is being encoded, its hook stores "Inner" in the same store. A Set that took
    // its view of the store before encoding and wrote that back afterwards would lose the inner
    // record.
    EXPECT_TRUE(FileBaseDeviceCache::Set(store, "Outer", outer));
    g_hookStore = nullptr;

    Restart();
    // The store is fetched again because Restart ended the session that the first reference
    // belonged to.
    auto& reopened = Tarn::Common::DeviceRecordHelper::GetStore(Branch::Production, Env::Release);
    auto readOuter = FileBaseDeviceCache::Get<HookedRecord>(reopened, "Outer");
    auto readInner = FileBaseDeviceCache::Get<Tarn::Common::GameData>(reopened, "Inner");
    ASSERT_TRUE(readOuter && readInner);
    EXPECT_EQ(readOuter->value, 5);
    EXPECT_EQ(readInner->GameTime, 2.5f);
}

// JSON has no way to write infinity or NaN, so one such number put into a record could make the
// saved text unreadable at the next start. Each case tries to bring one in after good values have
// been saved.
TEST_F(DeviceCacherTest, NonFiniteNumbersNeverDamageTheRecords) {
    struct Case {
        const char* name;
        void (*apply)();
    };
    const Case cases[] = {
        {"infinite play time", [] { DeviceCacher::AppendGameTime(INFINITY); }},
        {"NaN play time", [] { DeviceCacher::AppendGameTime(NAN); }},
        {"play time past the float range",
         [] {
             // Each amount is finite on its own, but the sum of two FLT_MAX overflows to infinity,
             // so checking only the argument would not be enough.
             DeviceCacher::AppendGameTime(FLT_MAX);
             DeviceCacher::AppendGameTime(FLT_MAX);
         }},
        {"NaN volume",
         [] {
             Tarn::Common::DeviceData data = DeviceCacher::DeviceData();
             data.MusicVolume = NAN;
             DeviceCacher::SetDeviceData(data);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        fs::remove_all(SaveFile().parent_path());
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        // These two saves are the witnesses: the language shares a record with the volumes, and
        // the passed chapters share one with the play time, so damage to either record would show
        // up below.
        DeviceCacher::SaveLanguage("fr");
        DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
        c.apply();
        Restart();

        Engine::LogCapture log;
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        EXPECT_EQ(DeviceCacher::Language(), "fr");
        EXPECT_EQ(DeviceCacher::GetPassChapters(), std::vector<Chapter>{Chapter::Ch3});
        EXPECT_TRUE(std::isfinite(DeviceCacher::GetSavedGameTime()));
        EXPECT_TRUE(std::isfinite(DeviceCacher::DeviceData().MusicVolume));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
        EXPECT_FALSE(fs::exists(SaveFile().string() + ".damaged"));
    }
}

TEST_F(DeviceCacherTest, SaveThatCannotBeOpenedAtStartIsLeftAsItIs) {
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    DeviceCacher::SaveLanguage("fr");
    DeviceCacher::SavePassChapter(Branch::Production, Chapter::Ch3);
    Restart();
    const std::string before = ReadAll(SaveFile());

    const fs::path save = SaveFile();
    // Returns an error code for the save file only, and 0, meaning no failure, for other paths.
    // The lambda refers to the local path, so the fault is cleared below while that variable still
    // exists.
    Engine::FileFaults::SetOpenFailure([&](const fs::path& p) { return p == save ? EACCES : 0; });
    {
        Engine::LogCapture log;
        DeviceCacher::Init(Branch::Production, Env::Release, true);
        // The session goes on after the failed open, but neither this save nor the play time may
        // reach the file or log again. Writing here would replace a good save with defaults plus
        // "de".
        DeviceCacher::SaveLanguage("de");
        DeviceCacher::AppendGameTime(5);
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "nothing is saved to it this session"));
    }
    Engine::FileFaults::Clear();
    EXPECT_EQ(ReadAll(SaveFile()), before);

    // With the fault gone, a new start reads the untouched file, so the language is "fr" again and
    // the "de" chosen in between is not kept.
    Restart();
    DeviceCacher::Init(Branch::Production, Env::Release, true);
    EXPECT_EQ(DeviceCacher::Language(), "fr");
    EXPECT_EQ(DeviceCacher::GetPassChapters(), std::vector<Chapter>{Chapter::Ch3});
}
