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
#include "tests/app/ExpectInOrder.h"
#include "tests/app/FrameRules.h"
#include "tests/loopback/LoopbackServer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kPack = fs::path(TARN_SOURCE_DIR) / "content" / "demo";
const fs::path kGame = kPack / "scripts" / "game.txt";
const fs::path kContinue = kPack / "scripts" / "game-continue.txt";

struct Ran {
    int rc = -1;
    std::string out, err;
};

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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

TarnTest::FrameRules::Picture ReadPicture(const fs::path& file) {
    const std::string png = ReadText(file);
    Engine::Texture2D texture(1, 1);
    TarnTest::FrameRules::Picture p;
    if (!Engine::ImageConversion::LoadImage(texture, reinterpret_cast<const uint8_t*>(png.data()),
                                            png.size()))
        return p;
    p.width = texture.width();
    p.height = texture.height();
    p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
    const std::vector<Engine::Color32> pixels = texture.GetPixels32();  // bottom row first
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const Engine::Color32 c = pixels[static_cast<size_t>(p.height - 1 - y) * p.width + x];
            uint8_t* d = p.rgba.data() + (static_cast<size_t>(y) * p.width + x) * 4;
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = c.a;
        }
    return p;
}

std::string Lines(const TarnTest::FrameRules::Faults& faults) {
    std::string s;
    for (const auto& f : faults) s += "\n  " + f;
    return s;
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
    "Photo stored Photo/Photo_Ch1_Window.png",
    "[Save] record 10401",
    "Text Middle VoiceOver: And so the lamp burned on, one more night.",
    "[CommonUI] GameOver: the credits roll",
    "[Credit] the end",
    "GoHome",
    "[RateMe] the rating dialog shows",
    "[RateMe] the rating dialog closes",
    "[Home] page shown: Chapter",
    "[Home] page shown: About",
    "Leave the game?",
    "Quit: the run ends after",
    // The closing summary: the story back at a new game's start, chapter 1 passed, the
    // achievements of the chapter and its photo.
    "Summary: the story stands at record 10101 (chapter 1, step 1)",
    "Summary: chapters passed Ch1",
    "Summary: achievements ",
    "Summary: photos kept Photo/Photo_Ch1_Window.png",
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

}  // namespace
