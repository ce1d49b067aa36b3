// The load-time check of the keys a branch's flow graph, talks, transfers and cinemas name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Branchs/BranchContentCheck.h"
#include "game/Branchs/BranchInfo.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Languages/LanguageManager.h"
#include "game/Settings/SettingManager.h"
#include "tests/TempFolder.h"

using namespace Tarn;

namespace {

// The source folder is a macro set by the build, so the path does not depend on where the tests
// are started.
const std::string kDemo = std::string(TARN_SOURCE_DIR) + "/content/demo";
// Relative to the root of a pack, so that it can be joined to the demo or to a changed copy of it.
const std::filesystem::path kTables = "settings/Branchs/Production";

// Keeps the errors that begin with the check's tag; rfind from position 0 can match only at the
// start. Order is preserved, so the tests can compare complete lists.
std::vector<std::string> CheckLines(const Engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const std::string& m : log.Messages(Engine::LogType::Error))
        if (m.rfind("[ContentCheck]", 0) == 0) lines.push_back(m);
    return lines;
}

// The check runs as part of this load and reports through the log. A pack has to be mounted before
// the call, and a LogCapture has to exist before it if the lines are wanted. The result belongs to
// the setting manager and is tested for null by the callers.
Branchs::BranchInfo* LoadProduction() {
    Settings::SettingManager* settings = Settings::SettingManager::I();
    settings->SetCurrent(Branchs::Branch::Production);
    settings->LoadBranchInfo(Branchs::Branch::Production, true);
    return settings->Branch();
}

TEST(BranchContentCheckTest, TheDemoPackNamesOnlyKeysItsTablesDefine) {
    ASSERT_TRUE(Engine::ContentPack::Mount(kDemo));
    Engine::LogCapture log;
    Branchs::BranchInfo* branch = LoadProduction();
    ASSERT_NE(branch, nullptr);
    // Compared with an empty list and not by size, so a failure prints the lines that were found.
    EXPECT_EQ(CheckLines(log), std::vector<std::string>{});
    // Every text key is looked up too (a lookup that knows none finds them all missing).
    EXPECT_FALSE(Branchs::CheckBranchContent(*branch, [](std::string_view) { return false; }).empty());
    // The mounted pack is shared by the whole process, so it is taken down for the next test to
    // mount its own.
    Engine::ContentPack::Unmount();
}

// A copy of the demo with the slips a content author makes: a letter dropped or swapped, a
// close-up's key where its point belongs. Each is one line naming the node or row and the key.
TEST(BranchContentCheckTest, EachUnknownKeyIsOneErrorNamingWhereItIs) {
    // The slips are written into a copy, which leaves the demo content in the source tree as it
    // is.
    TarnTest::TempFolder copy;
    std::filesystem::copy(kDemo, copy.Path(), std::filesystem::copy_options::recursive);
    // The pointers count from 0 and the messages from 1: /Actions/2 is reported as action 3, and
    // /Steps/2/Options/1 as step 3 option 2. The rows stand in the order the check reports them,
    // flow graph, talks, transfers, cinemas, because the expected lines are collected row by row
    // and compared in order. A key that exists as a close-up gets a hint added to its line.
    const struct {
        const char* table;
        const char* field;  // a JSON pointer into the table
        const char* value;
        const char* line;
    } kSlips[] = {
        {"GameFlowSetting", "/Infos/0/Actions/0/Value", "Cinema/Ch1/Opening",
         "flow node 10101 action 1 (Cinema): unknown cinema 'Cinema/Ch1/Opening'"},
        {"GameFlowSetting", "/Infos/0/Actions/2/Value", "NPO/Ch1/Leter",
         "flow node 10101 action 3 (NP_Click): unknown point 'NPO/Ch1/Leter'"},
        {"GameFlowSetting", "/Infos/0/Actions/2/Results/0/Action/Value", "Flag/Ch1/DrawerOpen",
         "flow node 10101 action 3 (NP_Click) result 1 (Flag): unknown flag 'Flag/Ch1/DrawerOpen'"},
        {"GameFlowSetting", "/Infos/0/Actions/2/Gettings/0/Key", "Item/Ch1/Kye",
         "flow node 10101 action 3 (NP_Click) getting 1: unknown item 'Item/Ch1/Kye'"},
        {"GameFlowSetting", "/Infos/2/Actions/0/Value", "Panorama/Ch1/Stduy",
         "flow node 10201 action 1 (Panorama): unknown panorama 'Panorama/Ch1/Stduy'"},
        {"GameFlowSetting", "/Infos/3/Actions/0/Value", "Talk/Ch1/Hnit",
         "flow node 10202 action 1 (Talk): unknown talk 'Talk/Ch1/Hnit'"},
        {"GameFlowSetting", "/Infos/7/Actions/1/Value", "Puzzle/Ch1/WindowFoto",
         "flow node 10301 action 2 (Puzzle): unknown puzzle 'Puzzle/Ch1/WindowFoto'"},
        {"GameFlowSetting", "/Infos/9/Actions/0/Value", "Transfer/Ch1/Endng",
         "flow node 10401 action 1 (Transfer): unknown transfer 'Transfer/Ch1/Endng'"},
        {"TalkSetting", "/Groups/0/Infos/0/Steps/2/NPKey", "CloseUp/Ch1/Desk",
         "talk Talk/Ch1/Intro step 3: unknown point 'CloseUp/Ch1/Desk' (a close-up's key)"},
        {"TalkSetting", "/Groups/0/Infos/0/Steps/2/Options/1/FlagKey", "Flag/Ch1/AnswerC",
         "talk Talk/Ch1/Intro step 3 option 2: unknown flag 'Flag/Ch1/AnswerC'"},
        {"TalkSetting", "/Groups/0/Infos/1/Steps/0/Options/0/TextKey", "Talk/Ch1/Hint/Line2",
         "talk Talk/Ch1/Hint step 1 option 1: unknown text 'Talk/Ch1/Hint/Line2'"},
        {"TransferSetting", "/Groups/0/Infos/0/Steps/3/Key", "Transfer/Ch1/Ending/Line9",
         "transfer Transfer/Ch1/Ending step 4 (OS_Lower): unknown text 'Transfer/Ch1/Ending/Line9'"},
        {"CinemaSetting", "/Groups/0/Infos/0/StaticOS/1/Key", "OS/Ch1/Open_03",
         "cinema Cinema/Ch1/Open subtitle 2: unknown text 'OS/Ch1/Open_03'"},
    };
    std::vector<std::string> expected;
    for (const auto& slip : kSlips) {
        const std::filesystem::path file = copy.Path() / kTables / (std::string(slip.table) + ".json");
        // Each row reads the file again, so slips in the same table add up. The ordered form keeps
        // the members in their written order, and the table changes only in the one value.
        nlohmann::ordered_json table = nlohmann::ordered_json::parse(std::ifstream(file));
        // The checked at() throws when the pointer leads nowhere, so a row that no longer fits the
        // demo fails here and does not quietly add a new field.
        table.at(nlohmann::ordered_json::json_pointer(slip.field)) = slip.value;
        // The temporary stream is closed at the end of this statement, so the text is complete on
        // disk before the next row opens the same file.
        std::ofstream(file) << table.dump(2);
        expected.push_back(std::string("[ContentCheck] ") + slip.line);
    }
    ASSERT_TRUE(Engine::ContentPack::Mount(copy.Path().string()));
    Engine::LogCapture log;
    ASSERT_NE(LoadProduction(), nullptr);
    // The full list has to match, so a slip that causes a second error elsewhere fails the test
    // too.
    EXPECT_EQ(CheckLines(log), expected);
    Engine::ContentPack::Unmount();
}

TEST(BranchContentCheckTest, MessagesAndTheirFocusPointAreCheckedByTheirType) {
    ASSERT_TRUE(Engine::ContentPack::Mount(kDemo));
    Branchs::BranchInfo* branch = LoadProduction();
    ASSERT_NE(branch, nullptr);
    // A reference into the loaded branch: the assignment below replaces the results of the node's
    // third action in memory, while the demo's files stay untouched. The check is then called
    // directly instead of through another load.
    auto& results = branch->GameFlow->Infos[0]->Actions[2]->Results;
    // The last argument is the message's focus point, checked as a point whatever the type of the
    // message; left empty, it names nothing to check.
    auto message = [](Common::ActionType type, std::string value, std::string prevNP = "") {
        Common::ResultEvent result;
        result.Action = std::make_shared<Common::ActionEvent>(type, Common::ActionState::Start,
                                                              std::move(value), std::move(prevNP));
        return result;
    };
    // The first five pass and the last four each give one line, so the reported results are 6 to
    // 9, counted from 1. The third and the last name the same valid puzzle and differ only in the
    // focus point, which is why the last line says PrevNP.
    results = {
        message(Common::ActionType::LookAtNP, "NPO/Ch1/Drawer"),
        message(Common::ActionType::OS_Lower, "OS/Ch1/Drawer_Look"),
        message(Common::ActionType::Puzzle, "Puzzle/Ch1/Lock", "NPO/Ch1/Safe"),
        message(Common::ActionType::SFX, "SFX/Ch1/Anything"),  // not a table's key
        message(Common::ActionType::LetterBox_Common, ""),     // no key at all
        message(Common::ActionType::LookAtNP_Immediately, "NPO/Ch1/Draw"),
        message(Common::ActionType::Preload_Cinema, "Cinema/Ch1/Opne"),
        message(Common::ActionType::Panorama_Enter_Walk, "Panorama/Ch1/Hal"),
        message(Common::ActionType::Puzzle, "Puzzle/Ch1/Lock", "CloseUp/Ch1/Desk"),
    };
    const std::string at = "[ContentCheck] flow node 10101 action 3 (NP_Click) result ";
    // No text lookup is passed, so text keys are not checked here and the OS_Lower message gives
    // no line.
    EXPECT_EQ(Branchs::CheckBranchContent(*branch, {}),
              (std::vector<std::string>{
                  at + "6 (LookAtNP_Immediately): unknown point 'NPO/Ch1/Draw'",
                  at + "7 (Preload_Cinema): unknown cinema 'Cinema/Ch1/Opne'",
                  at + "8 (Panorama_Enter_Walk): unknown panorama 'Panorama/Ch1/Hal'",
                  at + "9 (Puzzle) PrevNP: unknown point 'CloseUp/Ch1/Desk' (a close-up's key)",
              }));
    Engine::ContentPack::Unmount();
}

}  // namespace
