/*
 * Checks the path from mounted content to usable tables. The game settings refer to the debugger
 * settings, whose mode names a branch; the branch list gives that branch's path, and the bundle
 * found there refers to the tables. Content is either the demo pack or a small pack written to a
 * temporary folder, and it has to be mounted before SettingManager is asked for anything. The
 * tests follow a full load, caching and reload, then break one link at a time to see what is
 * returned, thrown or logged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "audio/VixAudioSetting.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Flags/FlagSetting.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Items/ItemSetting.h"
#include "game/Layout/LayoutSetting.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/Talk/TalkInfo.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"
#include "game/Transitions/TransitionSetting.h"
#include "tests/TempFolder.h"

using namespace Tarn;
using Tarn::Branchs::Branch;
using Tarn::Settings::SettingManager;
using Tarn::Settings::SettingNotFoundException;

namespace {

// A content pack of a few files: address -> JSON text, each written to its own file.
class FixturePack {
public:
    // Writes the asset files and the catalog that maps each address to its file, then mounts the
    // folder. A std::map is walked in key order, so the file numbers follow the sorted addresses,
    // not the order in which a test lists them.
    explicit FixturePack(const std::map<std::string, std::string>& assets) {
        std::string catalog = R"({"assets": [)";
        int n = 0;
        for (const auto& [address, json] : assets) {
            std::string path = "a" + std::to_string(n++) + ".json";
            std::ofstream(m_folder.Path() / path) << json;
            // The counter has already moved on, so it is 1 for the first entry, and a comma goes
            // before each later one.
            if (n > 1) catalog += ",";
            catalog += R"({"address": ")" + address + R"(", "path": ")" + path + R"("})";
        }
        // The temporary stream closes at the end of this statement, so the catalog is complete on
        // disk when Mount reads it.
        std::ofstream(m_folder.Path() / "catalog.json") << catalog << "]}";
        EXPECT_TRUE(Engine::ContentPack::Mount(m_folder.Path().string()));
    }
    // A destructor's body runs before the members are destroyed, so the pack is unmounted while
    // its folder still exists.
    ~FixturePack() { Engine::ContentPack::Unmount(); }

private:
    TarnTest::TempFolder m_folder;
};

// A "$ref" holds the address of another asset in the pack, so it has to match a key in Pack().
const std::string kGame = R"({"$type": "GameSetting", "Debugger": {"$ref": "Debugger"}})";
const std::string kDebugger = R"({"$type": "DebuggerSetting", "Mode": "Production"})";
// The row's Path is the address under which the branch bundle is found, again a key in Pack().
const std::string kBranchList =
    R"({"$type": "BranchSetting", "Infos": [{"Branch": "Production", "Path": "Production"}]})";
const std::string kBranch = R"({"$type": "BranchInfo",
    "Talk": {"$ref": "Talk"},
    "GameFlow": {"$ref": "Flow"}})";
const std::string kTalk =
    R"({"$type": "TalkSetting", "Groups": [{"Group": "Ch1", "Infos": [{"Target": "Intro"}]}]})";
const std::string kFlow = R"({"$type": "GameFlowSetting", "Infos": [
    {"GameFlowId": {"Id": 10101}}, {"GameFlowId": {"Id": 10102}}, {"GameFlowId": {"Id": 10201}}]})";

// Returns a new map on each call, so a test can erase or replace one entry before the files are
// written without touching the other tests.
std::map<std::string, std::string> Pack() {
    return {{std::string(SettingManager::SETTING_GAME), kGame},
            {"Debugger", kDebugger},
            {std::string(SettingManager::SETTING_BRANCH), kBranchList},
            {"Production", kBranch},
            {"Talk", kTalk},
            {"Flow", kFlow}};
}

}  // namespace

TEST(SettingManagerTest, DemoPackFromDebuggerModeToTheBranchTables) {
    Engine::LogCapture log;
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    SettingManager* settings = SettingManager::I();
    // Getting the manager chooses no branch. Current() stays Unknown until Branch() below takes
    // the branch from the debugger mode.
    EXPECT_EQ(settings->Current(), Branch::Unknown);

    Settings::GameSetting* game = settings->Game();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->Debugger, nullptr);
    EXPECT_EQ(game->Debugger->Mode, Branch::Production);
    EXPECT_EQ(game->Device.TargetFPS, 30);
    ASSERT_NE(game->Debugger->BuildSetting, nullptr);
    EXPECT_EQ(game->Debugger->BuildSetting->Environment, Common::BuildEnvironment::Develop);
    EXPECT_NE(game->Controller, nullptr);
    EXPECT_NE(game->Credit, nullptr);

    Branchs::BranchInfo* branch = settings->Branch();
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(settings->Current(), Branch::Production);

    // Every one of the nineteen tables is there, in the registered order.
    std::vector<std::string> names;
    for (const auto& field : Engine::TypeOf<Branchs::BranchInfo>().Fields()) names.emplace_back(field.Name());
    EXPECT_EQ(names,
              (std::vector<std::string>{"GameFlow", "Transfer", "NPC", "NPO", "Puzzle", "PhotoQuest", "Item",
                                        "Cinema", "Panorama", "Transition", "Audio", "Chapter", "Talk",
                                        "CloseUp", "Layout", "Photo", "Flag", "Analytic", "Achievement"}));
    // Kept in the same order as the names above, so that names[i] tells which table is missing
    // when a check fails.
    const Engine::Object* tables[] = {
        branch->GameFlow.get(), branch->Transfer.get(),   branch->NPC.get(),        branch->NPO.get(),
        branch->Puzzle.get(),   branch->PhotoQuest.get(), branch->Item.get(),       branch->Cinema.get(),
        branch->Panorama.get(), branch->Transition.get(), branch->Audio.get(),      branch->Chapter.get(),
        branch->Talk.get(),     branch->CloseUp.get(),    branch->Layout.get(),     branch->Photo.get(),
        branch->Flag.get(),     branch->Analytic.get(),   branch->Achievement.get()};
    for (size_t i = 0; i < std::size(tables); ++i) EXPECT_NE(tables[i], nullptr) << names[i];

    const TalkInfo* intro = branch->Talk->GetInfo("Talk/Ch1/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Target, "Intro");
    EXPECT_EQ(intro->Group(), "Ch1");
    ASSERT_NE(branch->NPO->GetInfo("NPO/Ch1/Drawer"), nullptr);
    EXPECT_EQ(branch->NPO->GetInfo("NPO/Ch1/Drawer")->Type(), Settings::BaseType::NPO);
    EXPECT_NE(branch->Flag->GetInfo("Flag/Ch1/AnswerA"), nullptr);
    EXPECT_EQ(branch->Photo->landscapeCapacity, 3);

    // The ids come out as text and not in numeric order: 10103 follows 10301. Sorting them in
    // GetFlowKeys would break this.
    EXPECT_EQ(settings->GetFlowKeys(),
              (std::vector<std::string>{"10101", "10102", "10201", "10202", "10204", "10205", "10206",
                                        "10301", "10103", "10401", "20101", "20201", "20202", "20301",
                                        "20302", "20401", "20501", "20601"}));
    const Common::ChapterInfo* ch1 = settings->GetChapterInfo(Common::Chapter::Ch1);
    ASSERT_NE(ch1, nullptr);
    EXPECT_EQ(ch1->PanoramaPostEffectSettings.front().Panorama, "Panorama/Ch1/Hall");
    // The lighthouse's chapter starts in its lamp room; the pack has no third.
    const Common::ChapterInfo* ch2 = settings->GetChapterInfo(Common::Chapter::Ch2);
    ASSERT_NE(ch2, nullptr);
    EXPECT_EQ(ch2->PanoramaPostEffectSettings.front().Panorama, "Panorama/Ch2/Lamp");
    EXPECT_EQ(settings->GetChapterInfo(Common::Chapter::Ch3), nullptr);

    // The capture began before the mount, so no step above may have logged an error, including the
    // question for a chapter that the pack does not have.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u)
        << (log.Messages().empty() ? "" : log.Messages().front());
    Engine::ContentPack::Unmount();
}

TEST(SettingManagerTest, StartupLogsWhatWasLoaded) {
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    Engine::LogCapture log;
    EXPECT_TRUE(Settings::LoadStartupSettings());
    EXPECT_TRUE(log.Contains(
        "[SettingManager] Game settings loaded: branch Production, Develop build v1.0.0_01_Develop"));
    // The 18 flow nodes agree with the 18 keys expected from the same pack in the test above, and
    // the 2 chapters with Ch1 and Ch2. Changing the demo content means changing both tests.
    EXPECT_TRUE(
        log.Contains("[SettingManager] Branch Production loaded: 2 chapters, 18 flow nodes, 3 talks"));
    Engine::ContentPack::Unmount();
}

TEST(SettingManagerTest, BranchIsLoadedOnceAndReloadReadsItAgain) {
    FixturePack pack(Pack());
    SettingManager* settings = SettingManager::I();
    int languageReloads = 0;
    // The callback serves as a counter of branch loads: it runs once for the first Branch() and
    // once more for Reload().
    settings->SetLanguageReload([&] { ++languageReloads; });

    Branchs::BranchInfo* first = settings->Branch();
    ASSERT_NE(first, nullptr);
    // The same pointer comes back and the callback count stays at 1, so the second call loaded
    // nothing.
    EXPECT_EQ(settings->Branch(), first);
    EXPECT_EQ(languageReloads, 1);
    EXPECT_EQ(settings->GetFlowKeys(), (std::vector<std::string>{"10101", "10102", "10201"}));
    EXPECT_EQ(Engine::Addressables::ReferenceCount(SettingManager::SETTING_BRANCH), 1);

    Engine::LogCapture log;
    settings->Reload();
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Force reload setting."));
    // Already 2 before Branch() is called again, so Reload() loads the branch itself and does not
    // wait for the next use.
    EXPECT_EQ(languageReloads, 2);
    // Released and taken again: one reference each, not two.
    EXPECT_EQ(Engine::Addressables::ReferenceCount(SettingManager::SETTING_BRANCH), 1);
    EXPECT_EQ(Engine::Addressables::ReferenceCount("Production"), 1);
    // The branch is asked for again because Reload() released the old bundle; the pointer in first
    // must not be followed after that.
    ASSERT_NE(settings->Branch(), nullptr);
    EXPECT_NE(settings->Branch()->Talk->GetInfo("Talk/Ch1/Intro"), nullptr);
}

TEST(SettingManagerTest, AnExplicitBranchNeedsNoGameSettings) {
    auto assets = Pack();
    assets.erase(std::string(SettingManager::SETTING_GAME));
    FixturePack pack(assets);
    // A branch set by hand takes the place of the debugger mode, so the lookup never needs the
    // erased game settings.
    SettingManager::I()->SetCurrent(Branch::Production);
    EXPECT_NE(SettingManager::I()->Branch(), nullptr);
}

TEST(SettingManagerTest, MissingRequiredSettingsAreClearErrors) {
    {
        auto assets = Pack();
        assets.erase(std::string(SettingManager::SETTING_GAME));
        FixturePack pack(assets);
        Engine::LogCapture log;
        // Game() answers a missing asset with null and a logged error. Branch() throws instead,
        // since without the debugger mode it cannot tell which branch to load.
        EXPECT_EQ(SettingManager::I()->Game(), nullptr);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Settings/Game/GameSetting.asset"));
        // Caught by hand because the message is compared too; ADD_FAILURE covers the case where
        // the call returns normally.
        try {
            SettingManager::I()->Branch();
            ADD_FAILURE() << "no exception";
        } catch (const SettingNotFoundException& e) {
            EXPECT_STREQ(
                e.what(),
                "[SettingManager] Settings/Game/GameSetting.asset could not be loaded: the branch to play "
                "cannot be chosen.");
        }
        EXPECT_FALSE(Settings::LoadStartupSettings());
    }
    {
        auto assets = Pack();
        assets.erase(std::string(SettingManager::SETTING_BRANCH));
        FixturePack pack(assets);
        EXPECT_THROW(SettingManager::I()->Branch(), SettingNotFoundException);
        // Started after the direct call to Branch(), so the message checked below must come from
        // LoadStartupSettings(), which turns the exception into an error entry and a false result.
        Engine::LogCapture log;
        EXPECT_FALSE(Settings::LoadStartupSettings());
        EXPECT_TRUE(log.Contains(
            Engine::LogType::Error,
            "[SettingManager] Settings/BranchSetting.asset could not be loaded: no branch can be "
            "played."));
    }
}

TEST(SettingManagerTest, BranchListRowsFirstWinsAndMissingRowsLeaveTheBranchEmpty) {
    auto assets = Pack();
    // No asset has the address "Elsewhere", so a bundle that loads shows that the first of the two
    // rows was followed.
    assets[std::string(SettingManager::SETTING_BRANCH)] = R"({"$type": "BranchSetting", "Infos": [
        {"Branch": "Production", "Path": "Production"},
        {"Branch": "Production", "Path": "Elsewhere"}]})";
    FixturePack pack(assets);
    Engine::LogCapture log;
    Branchs::BranchInfo* branch = SettingManager::I()->Branch();
    EXPECT_NE(branch, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "[SettingManager] Branch Production is listed more than once in "
                             "Settings/BranchSetting.asset; the first row is used."));

    // A branch with no row: nothing, an error, and the tables of the old branch stay.
    log.Clear();
    SettingManager::I()->LoadBranchInfo(Branch::Unknown, false);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "[SettingManager] Branch Unknown has no row in Settings/BranchSetting.asset."));
    EXPECT_EQ(SettingManager::I()->Branch(), branch);
}

TEST(SettingManagerTest, AMalformedBundleIsLoggedAndTriedAgain) {
    auto assets = Pack();
    // The JSON stops after a colon, so parsing fails. The sorted addresses begin Debugger, Flow,
    // Production, which become a0, a1 and a2.json, hence the file name expected in the error.
    assets["Production"] = R"({"$type": "BranchInfo", "Talk": )";
    FixturePack pack(assets);
    Engine::LogCapture log;
    EXPECT_EQ(SettingManager::I()->Branch(), nullptr);
    // Has to stop the test when there is no error, because front() on an empty list is undefined.
    ASSERT_FALSE(log.Messages(Engine::LogType::Error).empty());
    // The file (the third of the fixture's, in address order) and the reason.
    EXPECT_EQ(log.Messages(Engine::LogType::Error).front().rfind("[Content] a2.json: malformed JSON", 0), 0u);
    // Without a branch these two answer with an empty list and null, so callers meet no exception
    // when a bundle is broken.
    EXPECT_TRUE(SettingManager::I()->GetFlowKeys().empty());
    EXPECT_EQ(SettingManager::I()->GetChapterInfo(Common::Chapter::Ch1), nullptr);
    // Counted only now, after the calls above, so that any errors they log are not mistaken for
    // those of the next attempt.
    size_t errors = log.Count(Engine::LogType::Error);
    SettingManager::I()->Branch();
    EXPECT_GT(log.Count(Engine::LogType::Error), errors);  // the next use loads it again
}

TEST(SettingManagerTest, AMissingTableLeavesOnlyThatTableEmpty) {
    auto assets = Pack();
    // The bundle still refers to the address "Talk", so this tests a reference that leads nowhere,
    // not a field left out.
    assets.erase("Talk");
    FixturePack pack(assets);
    Engine::LogCapture log;
    Branchs::BranchInfo* branch = SettingManager::I()->Branch();
    ASSERT_NE(branch, nullptr);
    // The failed reference becomes null while the bundle and its other table load, so a branch
    // that is not null does not promise that each of its tables is there.
    EXPECT_EQ(branch->Talk, nullptr);
    EXPECT_NE(branch->GameFlow, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "[Content] No asset found for address 'Talk'"));
}
