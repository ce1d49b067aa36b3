// Chapter 2, "The Lighthouse" (content/demo/scripts/chapter2.txt), played on from the save
// chapter 1's end leaves: its keepsake puzzles, the keeper's voiced talk, the music crossing on the
// bar between its two rooms, the lamp key from chapter 1, its photo, and the credits; and the
// same chapter entered from chapter select, with the home screen's scenery at chapter 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/RunSetup.h"
#include "engine/loop/World.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/render/RenderSettings.h"
#include "engine/text/Base64.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Common/Datas/GameData.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoData.h"
#include "game/Puzzles/PuzzleBase.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

namespace fs = std::filesystem;
using Tarn::Common::DeviceRecordHelper;
using TarnTest::Ran;

constexpr auto kBranch = Tarn::Branchs::Branch::Production;
constexpr auto kEnvironment = Tarn::Common::BuildEnvironment::Develop;

// A script in a fresh world on the data folder, its shots kept in `frames`; `atShot` looks at the
// world at each shot.
Ran Play(const fs::path& script, const TarnTest::TempFolder& data, const fs::path& frames,
         const std::function<void(std::string_view)>& atShot = nullptr) {
    Engine::World::Get().Reset();
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = script;
    options.framesDir = frames;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    return TarnTest::Capture(
        [&](const Tarn::App::Options& run) { return Tarn::App::RunInputScriptThen(run, atShot); }, options);
}

std::string SavedFlowRecord() {
    return TarnTest::SavedFlowRecordText().value_or("");
}

bool Passed(Tarn::Common::Chapter chapter) {
    const auto chapters = DeviceRecordHelper::GetGameData(kBranch, kEnvironment).PassChapter;
    return std::find(chapters.begin(), chapters.end(), chapter) != chapters.end();
}

// The paths a shot's draw list drew.
std::vector<std::string> Drawn(const fs::path& list) {
    std::ifstream in(list);
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> paths;
    if (json.is_discarded()) return paths;
    for (const auto& e : json["elements"]) paths.push_back(e.value("path", ""));
    return paths;
}

bool DrewUnder(const std::vector<std::string>& paths, const std::string& name) {
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& p) { return p.find(name) != std::string::npos; });
}

// Chapter 1 played to its end: the save stands at chapter 2's start.
struct ChapterOneEnded {
    TarnTest::TempFolder data, frames;
    ChapterOneEnded() {
        const Ran first = Play(TarnTest::kDemoScripts + "chapter1.txt", data, frames.Path());
        EXPECT_EQ(0, first.rc) << first.err;
    }
};

}  // namespace

TEST(ChapterTwoRunTest, ItPlaysFromChapterOnesEndSaveToTheCreditsAndHome) {
    ChapterOneEnded ended;
    // The script and a last look at home once the rating dialog has gone: what the chapter made
    // does not stay behind the home screen.
    TarnTest::TempFolder scripts;
    const fs::path script = scripts.Path() / "chapter2-home.txt";
    {
        std::ifstream in(TarnTest::kDemoScripts + "chapter2.txt");
        std::ofstream(script) << in.rdbuf() << "\nwait 0.5\nshot after_story\n";
    }
    size_t puzzlesAtHome = 1, objectsAtHome = 0;
    bool skyAtHome = true;
    const Ran r = Play(script, ended.data, ended.frames.Path(), [&](std::string_view shot) {
        if (shot != "after_story") return;
        puzzlesAtHome = Engine::FindObjectsOfType<Tarn::Puzzles::PuzzleBase>(true).size();
        skyAtHome = Engine::RenderSettings::skybox() != nullptr;
        objectsAtHome = Engine::World::Get().ObjectCount();
    });
    ASSERT_EQ(0, r.rc) << r.err << r.out;
    ExpectInOrder(
        r.out, {
                   // Continued at the lamp room's arrival, the key replayed from chapter 1.
                   "[Home] Continue",
                   "Panorama Panorama/Ch2/Lamp",
                   "Music play Music/Ch2/Lamp",
                   "Ambience joins Ambience/Ch2/Lamp : 0.6",
                   "Text Upper DeiChat: You found the lamp room. I kept it forty years.",
                   "Text Upper DeiChat: My things are still here. Gather them, then light the lamp.",
                   "[Flow] Talk End Talk/Ch2/Keeper",
                   "[Save] record 20201",
                   // The coat and the necklace in the lamp room.
                   "[Flow] Puzzle Start Puzzle/Keeper/Coat (from NPO/Ch2/Coat)",
                   "Item gained Item/Keeper/Pointer",
                   "[Flow] Puzzle End Puzzle/Keeper/Coat",
                   "[Flow] Puzzle Start Puzzle/Keepsakes/Necklace (from NPO/Ch2/Necklace)",
                   "[Necklace] Puzzle/Keepsakes/Necklace opened in 6 clicks",
                   "[Flow] Puzzle End Puzzle/Keepsakes/Necklace",
                   "[Save] record 20301",
                   // Down the stair, the music crossing on the bar; the clock and the map.
                   "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch2/Stair",
                   "Music cross-fade Music/Ch2/Stair",
                   "[Flow] Puzzle Start Puzzle/Keepsakes/Clock (from NPO/Ch2/Clock)",
                   "[Clock] time 3:15 (the answer)",
                   "[Flow] Puzzle End Puzzle/Keepsakes/Clock",
                   "[Flow] Puzzle Start Puzzle/Keeper/Map (from NPO/Ch2/Map)",
                   "[Flow] Puzzle End Puzzle/Keeper/Map",
                   "[Save] record 20401",
                   // Back up, crossing again; the lamp's case opened with chapter 1's key.
                   "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch2/Lamp",
                   "Music cross-fade Music/Ch2/Lamp",
                   "[Flow] Puzzle Start Puzzle/Ch2/LampCase (from NPO/Ch2/Lamp)",
                   "Item bar Open: Item/Ch1/LampKey",
                   "Item interactvied: Item/Ch1/LampKey",
                   "[Flow] Puzzle End Puzzle/Ch2/LampCase",
                   "[Save] record 20501",
                   // The lit lamp's photo, judged as the window's was.
                   "Camera mode on",
                   "Snap NP_Contains : NPO/Ch2/Lamp",
                   "Photo stored Photo/Photo_Ch2_Lamp.png",
                   "[Flow] Puzzle End Puzzle/Ch2/LampPhoto",
                   "[Save] record 20601",
                   // The story's end.
                   "[Flow] Transfer Start Transfer/Ch2/Ending",
                   "Text Middle VoiceOver: The light turned over the lake, and the keeper's boat came home.",
                   "遊戲結束啦！！！！！",
                   "[CommonUI] GameOver: the credits roll",
                   "[Credit] the end",
                   "GoHome",
                   "[RateMe] the rating dialog shows",
                   "[RateMe] the rating dialog closes",
                   "Script done",
               });
    // Each room's music crosses at the end of a bar of the one playing.
    EXPECT_NE(r.out.find("Music cross-fade Music/Ch2/Stair (fade "), std::string::npos) << r.out;
    ExpectNoErrorOrWarning(r.err);

    // The story has ended: a new game's record, both chapters passed, both photos kept.
    EXPECT_EQ(SavedFlowRecord(), R"({"RecordId":{"Id":10101},"PassGroups":[]})");
    EXPECT_TRUE(Passed(Tarn::Common::Chapter::Ch1));
    EXPECT_TRUE(Passed(Tarn::Common::Chapter::Ch2));
    const auto index = DeviceRecordHelper::GetPhotoData(kBranch, kEnvironment);
    ASSERT_EQ(index->photoes.size(), 2u);
    EXPECT_EQ(index->photoes[1]->npKey(), "NPO/Ch2/Lamp");
    EXPECT_TRUE(fs::is_regular_file(ended.data.Path() / "Photo" / "Photo_Ch1_Window.png"));
    EXPECT_TRUE(fs::is_regular_file(ended.data.Path() / "Photo" / "Photo_Ch2_Lamp.png"));

    // Home at chapter 2's save shows the lighthouse's beam, not chapter 1's lamp.
    const std::vector<std::string> home = Drawn(ended.frames.Path() / "ch2_home.json");
    ASSERT_FALSE(home.empty());
    EXPECT_TRUE(DrewUnder(home, "Background/Ch2Beam"));
    EXPECT_FALSE(DrewUnder(home, "Background/Ch1Lamp"));

    // Home after the story keeps neither the four keepsake puzzles nor the lamp room's sky.
    EXPECT_GT(objectsAtHome, 0u);
    EXPECT_EQ(puzzlesAtHome, 0u);
    EXPECT_FALSE(skyAtHome);
}

// Chapter select after chapter 1: chapter 1 passed, chapter 2 the current one; confirmed, it
// starts chapter 2 afresh, with the lamp key chapter 1 left in the backpack.
TEST(ChapterTwoRunTest, ChapterSelectStartsItOnceChapterOneIsPassed) {
    ChapterOneEnded ended;
    TarnTest::TempFolder scripts;
    const fs::path script = scripts.Path() / "select.txt";
    std::ofstream(script)
        << "until \"[Home] pre-screen: tap to start\" 25\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\n"
           "until \"[Home] menu: New game, Continue\" 5\n"
           "wait 0.6\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/Menu/Chapter\n"
           "until \"[Home] page shown: Chapter\" 3\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/ChapterSelect/"
           "Entries/Ch1/Complete\n"
           "wait 0.8\n"
           "tap @DontDestroyOnLoad/UIManager/Popups/Root/ChapterDialog/Cancel\n"
           "wait 0.8\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/ChapterSelect/"
           "Entries/Ch2/Unlock\n"
           "wait 0.8\n"
           "tap @DontDestroyOnLoad/UIManager/Popups/Root/ChapterDialog/Confirm\n"
           "until \"[Flow] Transfer End Transfer/Ch2/Arrival\" 15\n"
           "wait 0.5\n";
    const Ran r = Play(script, ended.data, ended.frames.Path());
    ASSERT_EQ(0, r.rc) << r.err << r.out;
    ExpectInOrder(r.out, {"[Home] page shown: Chapter", "[Home] chapter select: Ch1",
                          "[Home] chapter select: Ch2 start", "Panorama Panorama/Ch2/Lamp",
                          "Item gained Item/Ch1/LampKey", "[Flow] Transfer End Transfer/Ch2/Arrival",
                          "State: items Item/Ch1/LampKey"});
    ExpectNoErrorOrWarning(r.err);
    EXPECT_EQ(SavedFlowRecord(), R"({"RecordId":{"Id":20101},"PassGroups":[]})");
}

// In Traditional Chinese, from a save written at chapter 2's start: the same script plays it to
// the end, clean, the keeper and the closing line in that language.
TEST(ChapterTwoRunTest, ItPlaysInTraditionalChinese) {
    using Tarn::Common::DeviceCacher;
    TarnTest::TempFolder data, frames;
    Engine::World::Get().Reset();
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    DeviceCacher::Init(kBranch, kEnvironment, true);
    DeviceCacher::SetFlowData(kBranch, std::make_shared<Tarn::Common::FlowData>(
                                           std::make_shared<Tarn::GameFlow::GameFlowId>(20101)));
    DeviceCacher::SavePassChapter(kBranch, Tarn::Common::Chapter::Ch1);
    DeviceCacher::Reset();

    Engine::World::Get().Reset();
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = TarnTest::kDemoScripts + "chapter2.txt";
    options.data = data.Path();
    options.language = "ChineseTraditional";
    const auto [rc, out, err] = TarnTest::RunSetUpScript(options);
    ASSERT_EQ(0, rc) << err << out;
    ExpectInOrder(
        out, {"Text Upper DeiChat: 你找到燈室了。我守了它四十年。", "Text Lower OS: 燈罩打開，燈芯點著了。",
              "Text Middle VoiceOver: 燈光掃過湖面，守燈人的船回家了。", "[Credit] the end", "Script done"});
    EXPECT_EQ(out.find("Text Upper DeiChat: You"), std::string::npos);
    ExpectNoErrorOrWarning(err);
    Engine::World::Get().Reset();
}
