// The whole game from one script (content/demo/scripts/game.txt) as a player plays it, from the
// splash to quit: clean in both of its languages, its kept moments keeping the frame rules; a
// second launch (game-continue.txt) that finds the first one's achievements and sends a bug report
// to a loopback server; and the real program ended suddenly across the road, each time continued
// to the end with its save intact.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Base64.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "services/BugReport/BugReportService.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"
#include "tests/app/FrameRules.h"
#include "tests/app/Spawn.h"
#include "tests/loopback/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using TarnTest::Child, TarnTest::Spawn, TarnTest::Ran, TarnTest::ReadText;
using TarnTest::SavedFlowRecord, TarnTest::RecordId, TarnTest::LastSavedRecord;
using TarnTest::FrameRules::Lines, TarnTest::FrameRules::ReadPicture;

const fs::path kPack = fs::path(TARN_SOURCE_DIR) / "content" / "demo";
const fs::path kGame = kPack / "scripts" / "game.txt";
const fs::path kContinue = kPack / "scripts" / "game-continue.txt";

// tarn --data DATA --script SCRIPT in this process, as a new process would start it (a fresh
// world, the platform set up on the data folder); `atShot` sees each `shot` line.
Ran Play(const fs::path& script, const fs::path& data, const fs::path& frames = {},
         const std::function<void(std::string_view)>& atShot = nullptr) {
    Engine::World::Get().Reset();
    Tarn::App::Options options;
    options.content = kPack;
    options.script = script;
    options.data = data;
    options.framesDir = frames;
    Ran r;
    if (!Tarn::App::SetUpPlatform(options)) return r;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    r.rc = Tarn::App::RunInputScriptThen(options, atShot);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    Engine::World::Get().Reset();
    return r;
}

// The names of a script's `shot` lines, in order.
std::vector<std::string> Shots(const fs::path& script) {
    std::vector<std::string> shots;
    std::istringstream in(ReadText(script));
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("shot ")) shots.push_back(line.substr(5));
    return shots;
}

// The road's landmarks, in the order a player meets them.
const std::vector<std::string> kRoad = {
    "[Controller] splash: the loading view",
    "[Controller] handing over to Game",
    "[Home] pre-screen: tap to start",
    "[Home] page shown: Setting",
    "[Settings] Music volume",
    "[Settings] Sound volume",
    "[Settings] text language: ChineseTraditional",
    "[Settings] saved:",
    "[Home] New game",
    // The first step in Traditional Chinese.
    "Text Lower OS: 船不見了。只能在這裡等暴風雨過去。",
    "Choice: Option_0 \"我會守著燈。\", Option_1 \"我只想回家。\"",
    "[Save] record 10201",
    "[Flow] Panorama_End End Panorama/Ch1/Study",
    // English again from the pause menu, and the rest of the chapter in it.
    "[IngameMenu] open",
    "[Settings] text language: English",
    "[IngameMenu] close",
    "Text Lower OS: A keyhole, no dial. The brass key might fit.",
    "[Save] record 10301",
    // The camera tutorial, whose end makes the photo collection available for good.
    "[Flow] Puzzle End Puzzle/Ch1/CameraTutorial",
    "Photo stored Photo/Photo_Ch1_Window.png",
    "[Save] record 10401",
    "Text Middle VoiceOver: And so the lamp burned on, one more night.",
    // Chapter 1's end is saved as chapter 2's start, and chapter 2 plays to the story's end.
    "[Save] record 20101",
    "[Flow] Talk Start Talk/Ch2/Keeper",
    "[Save] record 20301",
    "[Flow] Panorama_End End Panorama/Ch2/Stair",
    "Photo stored Photo/Photo_Ch2_Lamp.png",
    "[Save] record 20601",
    "Text Middle VoiceOver: The light turned over the lake, and the keeper's boat came home.",
    "[CommonUI] GameOver: the credits roll",
    "[Credit] the end",
    "GoHome",
    "[RateMe] the rating dialog shows",
    "[RateMe] the rating dialog closes",
    // Home's collection after the story: both chapters' photos in the easter-egg album.
    "[PhotoCollectionUI] Show: Landscape",
    "[PhotoCollectionUI] EasterEgg page 0/3: Paper_Ch1_Left[P] Paper_Ch1_Right[] Paper_Ch2_Left[P] Paper_Ch2_Right[]",
    "Tap (1004, 175): UIManager/Popups/Root/PhotoCollection(Clone)/EasterEgg/PageNumbers/PageNumber2",
    "[PhotoCollectionUI] Hide",
    "[Home] page shown: Chapter",
    "[Home] page shown: About",
    "Leave the game?",
    "Quit: the run ends after",
    // The closing summary: the story back at a new game's start, both chapters passed, the
    // achievements of the game and both chapters' photos.
    "Summary: the story stands at record 10101 (chapter 1, step 1)",
    "Summary: chapters passed Ch1, Ch2",
    "Summary: achievements ",
    "Summary: photos kept Photo/Photo_Ch1_Window.png, Photo/Photo_Ch2_Lamp.png",
};

TEST(GameRunTest, TheWholeGamePlaysCleanInBothLanguagesAndItsKeptMomentsKeepTheFrameRules) {
    TarnTest::TempFolder data, frames;
    const Ran r = Play(kGame, data.Path(), frames.Path());
    ASSERT_EQ(0, r.rc) << r.err << r.out;
    ExpectInOrder(r.out, kRoad);
    ExpectNoErrorOrWarning(r.err);
    // Chinese only while it is chosen: no English text in the first step, no Chinese after.
    const size_t chinese = r.out.find("[Settings] text language: ChineseTraditional");
    const size_t english = r.out.find("[Settings] text language: English");
    ASSERT_LT(chinese, english);
    const std::string zh = r.out.substr(chinese, english - chinese), en = r.out.substr(english);
    EXPECT_EQ(zh.find("Text Lower OS: The"), std::string::npos) << zh;
    EXPECT_EQ(en.find("Text Lower OS: 只有鑰匙孔"), std::string::npos);
    for (const char* key : {"Achievement/Ch1/DrawerKey", "Achievement/Credits"})
        EXPECT_NE(r.out.find(key, r.out.find("Summary: achievements ")), std::string::npos) << key;

    using namespace TarnTest::FrameRules;
    for (const std::string& shot : Shots(kGame)) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::is_regular_file(frames.Path() / (shot + ".png")));
        const nlohmann::json list = nlohmann::json::parse(ReadText(frames.Path() / (shot + ".json")));
        EXPECT_TRUE(TextsApart(list).empty()) << Lines(TextsApart(list));
        EXPECT_TRUE(TextsOffButtons(list).empty()) << Lines(TextsOffButtons(list));
        EXPECT_TRUE(WithinScreen(list).empty()) << Lines(WithinScreen(list));
        // The cinema's screen draws its video, not sprites.
        if (shot != "cinema") {
            EXPECT_TRUE(SpritesDrawn(list).empty()) << Lines(SpritesDrawn(list));
        }
        const Picture picture = ReadPicture(frames.Path() / (shot + ".png"));
        EXPECT_TRUE(MaskColour(list, picture).empty()) << Lines(MaskColour(list, picture));
    }
    const nlohmann::json taps = nlohmann::json::parse(ReadText(frames.Path() / "taps.json"));
    EXPECT_FALSE(taps.empty());
    EXPECT_TRUE(TapsLand(taps).empty()) << Lines(TapsLand(taps));
}

// The second launch on the same folder: the achievements the first stored are complete from the
// start (none is stored again), chapter select replays the passed chapter, and the report typed
// over the pause menu reaches the server, whose serial number the dialog shows.
TEST(GameRunTest, TheSecondLaunchKeepsTheAchievementsAndTheBugReportReachesTheServer) {
    TarnTest::TempFolder data;
    const Ran first = Play(kGame, data.Path());
    ASSERT_EQ(0, first.rc) << first.err;
    ExpectInOrder(first.out, {"[Achievement] stored Achievement/Ch1/DrawerKey",
                              "[Achievement] stored Achievement/Credits"});

    TarnTest::LoopbackServer server;
    std::string reportPath;
    std::string savedHost;
    const Ran second = Play(kContinue, data.Path(), {}, [&](std::string_view shot) {
        // The pack names no host: at the pause menu the run's posts are pointed at the server.
        if (shot != "pause-menu") return;
        auto settings = Tarn::BugReport::BugReportService::Settings();
        ASSERT_TRUE(settings);
        savedHost = settings->host;
        settings->host = "http://127.0.0.1:" + std::to_string(server.Port());
        reportPath = "/macros/s/" + settings->reportDeploymentId + "/exec";
        server.Reply("POST", reportPath, TarnTest::LoopbackReply::Of(200, R"({"serialNumber": "B-7"})"));
    });
    if (auto settings = Tarn::BugReport::BugReportService::Settings()) settings->host = savedHost;
    ASSERT_EQ(0, second.rc) << second.err << second.out;
    ExpectNoErrorOrWarning(second.err);
    ExpectInOrder(
        second.out,
        {"[Home] page shown: Chapter", "[Home] chapter select: Ch1", "[Home] chapter select: confirmed",
         "[Flow] Unlock_Achievement End Achievement/Ch1/DrawerKey", "[IngameMenu] open",
         "[BugReport] the panel shows", "[Dialog] \"訊息已送出！\nBug Report Id #B-7\" [Confirm]",
         "[BugReport] the panel hides", "Script done", "Summary: chapters passed Ch1",
         "Summary: achievements "});
    EXPECT_EQ(second.out.find("[Achievement] stored"), std::string::npos) << "stored again";
    // Unlocked by the first launch's credits only, and still complete.
    EXPECT_NE(second.out.find("Achievement/Credits", second.out.find("Summary: achievements ")),
              std::string::npos);
    std::vector<TarnTest::LoopbackRequest> reports;
    for (const auto& request : server.Received())
        if (request.path == reportPath) reports.push_back(request);
    ASSERT_EQ(reports.size(), 1u);
    const auto data_ = reports[0].params.find("data");
    ASSERT_NE(data_, reports[0].params.end());
    const nlohmann::json report = nlohmann::json::parse(data_->second, nullptr, false);
    ASSERT_TRUE(report.is_object()) << data_->second;
    EXPECT_EQ(report.value("SenderName", ""), "Tester");
    EXPECT_EQ(report.value("Description", ""), "The second launch: the lamp still flickers.");
    EXPECT_NE(report["DebugInfos"].value("ItemStorage", "").find("Item/Ch1/Key"), std::string::npos)
        << report.dump();
}

// ---- the real program ended suddenly

// game.txt cut at its "# == " headings: each part's heading (its first words) and its lines.
struct Part {
    std::string heading, text;
};
std::vector<Part> GameParts() {
    std::vector<Part> parts(1);
    std::istringstream in(ReadText(kGame));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# == ")) parts.push_back({line.substr(5), ""});
        parts.back().text += line + "\n";
    }
    return parts;
}

// The parts from the one whose heading starts with `from` to the end.
std::string PartsFrom(const std::string& from, const std::vector<std::string>& skip = {}) {
    std::string script;
    bool on = false;
    for (const Part& part : GameParts()) {
        on = on || part.heading.starts_with(from);
        bool skipped = false;
        for (const std::string& s : skip) skipped = skipped || part.heading.starts_with(s);
        if (on && !skipped) script += part.text;
    }
    return script;
}

bool ChapterOnePassed(const fs::path& data) {
    Engine::FileSystem::SetPersistentDataPath(data);
    const auto chapters = Tarn::Common::DeviceRecordHelper::GetGameData(
                              Tarn::Branchs::Branch::Production, Tarn::Common::BuildEnvironment::Develop)
                              .PassChapter;
    return std::find(chapters.begin(), chapters.end(), Tarn::Common::Chapter::Ch1) != chapters.end();
}

// The rest of the game from what a sudden end left: into the saved chapter and on from its step
// (Continue), or, with the chapter passed, home's tail; with neither, a new game from home.
std::string RestOfTheGame(const std::optional<nlohmann::json>& record, bool passed) {
    const std::string home =
        "until \"[Home] pre-screen: tap to start\" 25\n"
        "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\n";
    const nlohmann::json passedGroups =
        record ? record->value("PassGroups", nlohmann::json::array()) : nlohmann::json::array();
    const int id = record ? RecordId(*record) : 0;
    const int step = id / 100 % 100;
    if (record && !(id / 10000 == 1 && step == 1 && passedGroups.empty())) {
        // A record of step 2 with the lock's node passed goes on from the third step.
        const bool lockDone =
            step == 2 && std::find(passedGroups.begin(), passedGroups.end(), 10201) != passedGroups.end();
        const bool chapterTwo = id / 10000 == 2;
        const int from = lockDone && !chapterTwo ? 3 : step;
        // What a continue prints once the saved step's scene stands.
        const std::vector<std::string> arrivals =
            chapterTwo ? std::vector<std::string>{"[Flow] Talk Start Talk/Ch2/Keeper",
                                                  "[Flow] Panorama_End End Panorama/Ch2/Lamp",
                                                  "[Flow] Panorama_End End Panorama/Ch2/Stair",
                                                  "[Flow] Panorama_End End Panorama/Ch2/Lamp",
                                                  "[Flow] Puzzle Start Puzzle/Ch2/LampPhoto",
                                                  "[Flow] Transfer Start Transfer/Ch2/Ending"}
                       : std::vector<std::string>{
                             "[Flow] Talk Start Talk/Ch1/Intro", "[Flow] Panorama_End End Panorama/Ch1/Study",
                             "Camera icon shown", "[Flow] Transfer Start Transfer/Ch1/Ending"};
        EXPECT_LE(from, static_cast<int>(arrivals.size())) << record->dump();
        const std::string part = (chapterTwo ? "Chapter 2, step " : "Step ") + std::to_string(from);
        std::string rest = PartsFrom(part, {"English again"});
        // Chapter 2's steps of two puzzles save once the first is done: go on from the second.
        const bool firstDone = std::find(passedGroups.begin(), passedGroups.end(), id) != passedGroups.end();
        if (chapterTwo && firstDone && (step == 2 || step == 3)) {
            const std::string second =
                step == 2 ? "tap @Panorama_Ch2_Lamp/Necklace\n" : "tap @Panorama_Ch2_Stair/Map\n";
            const size_t at = rest.find(second);
            EXPECT_NE(at, std::string::npos) << second;
            if (at != std::string::npos) rest = rest.substr(at);
        }
        return home +
               "until \"[Home] menu: New game, Continue\" 5\n"
               "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/Menu/Continue\n"
               "until \"" +
               arrivals.at(from - 1) + "\" 40\nwait 2.5\n" + rest;
    }
    if (passed) {
        // Home's tail without the rating prompt, which asked already.
        const std::string tail = PartsFrom("Home after the story");
        return home + "wait 3.5\n" + tail.substr(tail.find("wait 3.5\n") + 9);
    }
    // A new game from home: the language the first part chose stays as it stands.
    return home + "until \"[Home] menu: New game\" 5\nwait 0.7\n" + PartsFrom("New game", {"English again"});
}

// Ended suddenly at points spread over the game (home's settings, the Chinese first step, the
// Study, the lamp room and the stair of chapter 2, home after the story), each time the save folder holds
// nothing damaged, the record is as far as the last save reported (or the chapter passed), every achievement
// stored is still there, and a new run continues from it to the game's end.
TEST(GameRunTest, ASuddenEndAnywhereOnTheRoadLosesNoSavedProgressAndTheGameGoesOnToItsEnd) {
    TarnTest::TempFolder probe, logs;
    const Child whole =
        Spawn({"--data", probe.Path().string(), "--script", kGame.string()}, logs.Path() / "run.err");
    ASSERT_EQ(0, whole.rc) << whole.err;
    const size_t at = whole.out.find("Quit: the run ends after ");
    ASSERT_NE(at, std::string::npos) << whole.out;
    const int frames = std::stoi(whole.out.substr(at + 25));
    for (const double share : {0.12, 0.3, 0.45, 0.6, 0.75, 0.93}) {
        const int frame = static_cast<int>(frames * share);
        SCOPED_TRACE("ended at frame " + std::to_string(frame));
        TarnTest::TempFolder data, scripts;
        const Child ended = Spawn({"--data", data.Path().string(), "--script", kGame.string(),
                                   "--exit-at-frame", std::to_string(frame)},
                                  scripts.Path() / "run.err");
        ASSERT_EQ(3, ended.rc) << ended.err;
        for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
            EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
        const std::optional<nlohmann::json> record = SavedFlowRecord(data.Path());
        const bool passed = ChapterOnePassed(data.Path());
        if (const int saved = LastSavedRecord(ended.out)) {
            ASSERT_TRUE(record) << "the record saved as " << saved << " is gone";
            if (RecordId(*record) < saved) {
                EXPECT_TRUE(passed) << record->dump() << " after " << saved;
            }
        }
        const std::string stored = ReadText(data.Path() / "Achievements.json");
        const nlohmann::json achievements =
            nlohmann::json::parse(stored.empty() ? "[]" : stored, nullptr, false);
        ASSERT_TRUE(achievements.is_array()) << stored;
        std::istringstream lines(ended.out);
        for (std::string line; std::getline(lines, line);)
            if (const size_t key = line.find("[Achievement] stored "); key != std::string::npos) {
                EXPECT_NE(std::find(achievements.begin(), achievements.end(), line.substr(key + 21)),
                          achievements.end())
                    << line;
            }

        const fs::path rest = scripts.Path() / "rest.txt";
        { std::ofstream(rest, std::ios::binary) << RestOfTheGame(record, passed); }
        const Child next =
            Spawn({"--data", data.Path().string(), "--script", rest.string()}, scripts.Path() / "run.err");
        EXPECT_EQ(0, next.rc) << (record ? record->dump() : "no record") << "\n" << next.err << next.out;
        ExpectNoErrorOrWarning(next.err);
        ExpectInOrder(next.out, {"Back key: fallback exit", "Quit: the run ends after",
                                 "Summary: chapters passed Ch1, Ch2"});
    }
}

}  // namespace
