// The whole demo chapter from one script (content/demo/scripts/chapter1.txt): played on a fresh
// data folder, stopped after a step and continued from the save by a new run, and the real
// program ended suddenly at random frames, after which the save must still be whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/RunSetup.h"
#include "app/WindowFrontEnd.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Base64.h"
#include "engine/ui/Screen.h"
#include "game/Common/Datas/GameData.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoData.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"
#include "tests/app/Spawn.h"

namespace {

namespace fs = std::filesystem;
using TarnTest::Child, TarnTest::Spawn, TarnTest::Ran, TarnTest::ReadText, TarnTest::WriteText;
using TarnTest::RecordId, TarnTest::LastSavedRecord;

const fs::path kPack = fs::path(TARN_SOURCE_DIR) / "content" / "demo";
const fs::path kChapter = kPack / "scripts" / "chapter1.txt";

// tarn --script in this process, as a debug build saving into `data`; a fresh world first, as a
// new process would have it (the data folder stays).
Ran RunScript(const fs::path& script, const fs::path& data) {
    Engine::World::Get().Reset();
    Tarn::App::Options options;
    options.content = kPack;
    options.script = script;
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data);
    return TarnTest::Capture(Tarn::App::RunInputScript, options);
}

// The save file's flow record as JSON, which holds a record id.
std::optional<nlohmann::json> SavedFlowRecord(const fs::path& data) {
    std::optional<nlohmann::json> record = TarnTest::SavedFlowRecord(data);
    if (record) {
        EXPECT_TRUE(record->contains("RecordId")) << record->dump();
    }
    return record;
}

// What the home menu offers for it: a record past the first step's start can be continued.
bool CanContinue(const nlohmann::json& record) {
    const int step = RecordId(record) / 100 % 100, chapter = RecordId(record) / 10000;
    return !(chapter == 1 && step == 1 && record.value("PassGroups", nlohmann::json::array()).empty());
}

// chapter1.txt cut at its "# == Step" lines: [0] is the way from the home screen into the
// chapter, [n] the commands of step n.
std::vector<std::string> ChapterParts() {
    std::vector<std::string> parts(1);
    std::istringstream in(ReadText(kChapter));
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# == Step")) parts.emplace_back();
        parts.back() += line + "\n";
    }
    return parts;
}

// From the home screen into the saved game, until the continued step shows `arrival`.
std::string ContinueOpening(const std::string& arrival) {
    return "until \"[Home] pre-screen: tap to start\" 20\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\n"
           "until \"[Home] menu: New game, Continue\" 5\n"
           "tap @DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/Menu/Continue\n"
           "until \"" +
           arrival +
           "\" 15\n"
           // The arrival's fade, which holds taps back, clears first.
           "wait 2.5\n";
}

// The transcript's lines of each step, in the order the player meets them.
const std::vector<std::vector<std::string>> kSteps = {
    // The arrival cinema in the letter box with its subtitles; the letter's talk with the Hall's
    // music and bed, its choice, the desk's close-up and the drawer, the key's card tapped into the
    // backpack, the step's end and the walk to the Study (the music's Study layer) where the bar
    // shows the key.
    {"[Home] New game", "[Flow] Cinema Start Cinema/Ch1/Open", "[LetterBox] shown at 60",
     "Text Lower OS: The boat is gone. I'll have to wait out the storm here.",
     "Text Lower OS: The keeper's house, then. Someone left the lamp burning.",
     "[Flow] Cinema End Cinema/Ch1/Open", "[Flow] Talk Start Talk/Ch1/Intro",
     "Music play Music/Ch1/Hall (fade 1, volume 0.8)", "Ambience joins Ambience/Ch1/Hall : 0.6 (fade 2)",
     "Text Lower OS: Cold in here. Nobody has been home for days.",
     "Text Upper DeiChat: If you are reading this, the storm kept you too.",
     "Choice: Option_0 \"I will keep the lamp.\", Option_1 \"I only want to go home.\"",
     "[Flow] Flag End Flag/Ch1/AnswerA", "[Flow] Talk End Talk/Ch1/Intro", "Closeup enter CloseUp/Ch1/Desk",
     "[Flow] NP_Click End NPO/Ch1/Drawer", "Item gained Item/Ch1/Key", "[Save] record 10201",
     // The card is kept on the screen a moment (its shot), so the walk arrives before it goes.
     "[Flow] Panorama_Enter_NormalFade Start Panorama/Ch1/Study", "Music vertical mix Music/Ch1/Study at ",
     "Item card Item/Ch1/Key", "[Flow] Panorama_End End Panorama/Ch1/Study", "Item card gone",
     "Item bar Show: Item/Ch1/Key, -, -, -"},
    // The bar opened with the key, the safe's puzzle, the key dropped on the keyhole opening it
    // with the music's stinger.
    {"Item bar Open: Item/Ch1/Key, -, -, -", "[Flow] Puzzle Start Puzzle/Ch1/Lock (from NPO/Ch1/Safe)",
     "Text Lower OS: A keyhole, no dial. The brass key might fit.", "Item interactvied: Item/Ch1/Key",
     "Puzzle Puzzle/Ch1/Lock shows SafeOpen", "[Flow] Puzzle End Puzzle/Ch1/Lock",
     "Stinger Music/Ch1/Stinger", "[Save] record 10301"},
    // The camera tutorial's hints with the camera icon, camera mode facing the window, the
    // tutorial's end; then the window's photo judged, previewed and kept.
    {"[Flow] Puzzle Start Puzzle/Ch1/CameraTutorial", "Camera icon shown",
     "Text Lower OS: The lake is black. Only the lighthouse blinks.", "Camera mode on (visit 1)",
     "[Flow] Puzzle End Puzzle/Ch1/CameraTutorial", "[Flow] Puzzle Start Puzzle/Ch1/WindowPhoto",
     "Snap NP_Contains : NPO/Ch1/Window", "Photo preview shown over the blur",
     "Text Upper OS: Click. Let me see it.", "Photo stored Photo/Photo_Ch1_Window.png",
     "[Flow] Puzzle End Puzzle/Ch1/WindowPhoto", "[Save] record 10401"},
    // The ending transfer with the music and the bed fading out: the mask, the closing line; the
    // lamp key gained, chapter 2's start saved before the change, the lamp room with its music,
    // the key's card tapped into the backpack and the keeper's talk.
    {"[Flow] Transfer Start Transfer/Ch1/Ending", "Music stops (fade 3)", "Ambience clears (fade 1)",
     "Mask Lower: 1.00", "Text Middle VoiceOver: And so the lamp burned on, one more night.",
     "[Flow] Transfer End Transfer/Ch1/Ending", "Item gained Item/Ch1/LampKey", "[Save] record 20101",
     "Item card Item/Ch1/LampKey", "Panorama Panorama/Ch2/Lamp", "[Flow] Transfer Start Transfer/Ch2/Arrival",
     "Music play Music/Ch2/Lamp (fade 1, volume 0.8)", "[Flow] Transfer End Transfer/Ch2/Arrival",
     "[Flow] Talk Start Talk/Ch2/Keeper", "Item card gone", "Item bar Show: Item/Ch1/LampKey"},
};

// Where a continued run arrives after each step but the last, the line that says so.
const char* const kArrivals[] = {
    "[Flow] Panorama_End End Panorama/Ch1/Study",  // after step 1
    "Camera icon shown",                           // after step 2
    "[Flow] Transfer Start Transfer/Ch1/Ending",   // after step 3
};
// Where a continued run arrives from chapter 1's end save.
const char kChapterTwoArrival[] = "[Flow] Talk Start Talk/Ch2/Keeper";

// The save as the chapter's end leaves it: the record at chapter 2's start, the chapter passed,
// the window's photo in the index and on disk beside the lamp's empty slot.
void ExpectTheChaptersEnd(const fs::path& data) {
    using Tarn::Common::DeviceRecordHelper;
    constexpr auto kBranch = Tarn::Branchs::Branch::Production;
    constexpr auto kEnvironment = Tarn::Common::BuildEnvironment::Develop;
    std::optional<nlohmann::json> record = SavedFlowRecord(data);
    ASSERT_TRUE(record);
    // The letter's answer goes along into chapter 2.
    EXPECT_EQ(record->dump(), R"({"Answers":["Flag/Ch1/AnswerA"],"PassGroups":[],"RecordId":{"Id":20101}})");
    const auto chapters = DeviceRecordHelper::GetGameData(kBranch, kEnvironment).PassChapter;
    EXPECT_NE(std::find(chapters.begin(), chapters.end(), Tarn::Common::Chapter::Ch1), chapters.end());
    const auto index = DeviceRecordHelper::GetPhotoData(kBranch, kEnvironment);
    ASSERT_EQ(index->photoes.size(), 2u);
    EXPECT_EQ(index->photoes[0]->npKey(), "NPO/Ch1/Window");
    EXPECT_EQ(index->photoes[1]->npKey(), "NPO/Ch2/Lamp");
    EXPECT_TRUE(fs::is_regular_file(data / "Photo" / "Photo_Ch1_Window.png"));
    EXPECT_FALSE(fs::exists(data / "Photo" / "Photo_Ch2_Lamp.png"));
}

// The "State:" lines a run ends with (the timestamps before them left off).
std::vector<std::string> EndState(const std::string& out) {
    std::vector<std::string> state;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("State: ");
        if (at == std::string::npos) continue;
        line.erase(0, at);
        state.push_back(line);
    }
    return state;
}

TEST(ChapterRunTest, TheWholeChapterPlaysFromOneScriptOnAFreshDataFolder) {
    ASSERT_EQ(ChapterParts().size(), kSteps.size() + 1) << "one \"# == Step\" section a step";
    TarnTest::TempFolder data;
    Ran r = RunScript(kChapter, data.Path());
    ASSERT_EQ(0, r.rc) << r.err << r.out;
    std::vector<std::string> all;
    for (const auto& step : kSteps) all.insert(all.end(), step.begin(), step.end());
    all.push_back("Script done");
    ExpectInOrder(r.out, all);
    ExpectNoErrorOrWarning(r.err);
    ExpectTheChaptersEnd(data.Path());
    // From chapter 2's lamp room, holding chapter 1's lamp key, the pause menu goes home, where
    // the collection shows the window's photo with its red point; the record stays at the arrival.
    ExpectInOrder(r.out, {"[Flow] Talk Start Talk/Ch2/Keeper", "Item bar Show: Item/Ch1/LampKey",
                          "[IngameMenu] open", "GoHome", "[Home] photo collection",
                          "[PhotoCollectionUI] EasterEgg page 0/1: Paper_Ch1_Left[P]",
                          "[PhotoCollectionUI] Hide", "Script done", "State: panorama none"});
    // Through the publisher's shell: its splash and the hand-over; the story goes on, so neither
    // the game's end nor the rating prompt comes.
    ExpectInOrder(r.out, {"[Controller] splash: the loading view", "[Publisher] ApplicationOpened",
                          "[Publisher] GameStarted", "[Controller] handing over to Game",
                          "[Home] pre-screen: tap to start", "Script done"});
    for (const char* line : {"遊戲結束啦！！！！！", "[Publisher] GameCompleted", "[RateMe]"})
        EXPECT_EQ(r.out.find(line), std::string::npos) << line;
}

// The chapter in each other text language, chosen on the command line (Traditional Chinese with
// Japanese voices): the same script plays it to the end, clean, with every text in that language.
TEST(ChapterRunTest, TheChapterPlaysInEveryOtherTextLanguage) {
    const struct {
        const char* text;
        const char* voice;
        std::vector<std::string> lines;
    } cases[] = {
        {"ChineseTraditional",
         "Japanese",
         {"Text Lower OS: 船不見了。只能在這裡等暴風雨過去。",
          "Text Upper DeiChat: 如果你讀到這封信，暴風雨也把你留下了。",
          "Choice: Option_0 \"我會守著燈。\", Option_1 \"我只想回家。\"",
          "Text Lower OS: 只有鑰匙孔，沒有轉盤。那把黃銅鑰匙也許合用。",
          "Text Middle VoiceOver: 於是燈又亮了一夜。"}},
        {"Japanese",
         "",
         {"Text Lower OS: 船がなくなっている。ここで嵐が過ぎるのを待つしかない。",
          "Text Upper DeiChat: これを読んでいるなら、あなたも嵐に足止めされたのですね。",
          "Text Middle VoiceOver: こうして灯は、もう一晩燃え続けた。"}},
        {"ChineseSimplified",
         "",
         {"Text Lower OS: 船不见了。只能在这里等暴风雨过去。",
          "Text Upper DeiChat: 如果你读到这封信，暴风雨也把你留下了。",
          "Text Middle VoiceOver: 于是灯又亮了一夜。"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TarnTest::TempFolder data;
        Engine::World::Get().Reset();
        Tarn::App::Options options;
        options.content = kPack;
        options.script = kChapter;
        options.data = data.Path();
        options.language = c.text;
        options.voiceLanguage = c.voice;
        const auto [rc, out, err] = TarnTest::RunSetUpScript(options);
        ASSERT_EQ(0, rc) << err << out;
        // Without a voice choice, Japanese texts speak Japanese and the others English.
        const std::string voice = *c.voice                            ? c.voice
                                  : std::string(c.text) == "Japanese" ? "Japanese"
                                                                      : "English";
        ExpectInOrder(err, {"[Start-up] InitLanguage(" + std::string(c.text) + ")",
                            "[Start-up] InitAudio(" + voice + ")"});
        std::vector<std::string> lines = c.lines;
        lines.push_back("Script done");
        ExpectInOrder(out, lines);
        EXPECT_EQ(out.find("Text Lower OS: The"), std::string::npos);
        ExpectNoErrorOrWarning(err);
    }
    Engine::World::Get().Reset();
}

// The achievements print as they unlock, every launch (their back end keeps nothing); the
// analytics print once per device: the second run on the same data folder, chapter 2 continued
// from chapter 1's end, sends none of them again. The first run quits at home, its record at
// chapter 2's start.
TEST(ChapterRunTest, AchievementsPrintEveryRunAndOnceOnlyAnalyticsOnlyOnTheFirst) {
    TarnTest::TempFolder data;
    const std::vector<std::string> onceOnly = {"[Analytics] actionName : Flow:Ch1_IntroTalk values : ",
                                               "[Analytics] actionName : Puzzle:Ch1_Lock values : ",
                                               "[Analytics] actionName : Exit:Playtime values : ",
                                               "[Analytics] actionName : Exit:Flow values : 20101"};
    Ran first = RunScript(kChapter, data.Path());
    ASSERT_EQ(0, first.rc) << first.err;
    ExpectInOrder(first.out, {"Achievement unlocked Achievement/Ch1/DrawerKey"});
    ExpectInOrder(first.out, {"[Analytics] actionName : Flow:Ch1_IntroTalk values : ",
                              "[Analytics] actionName : Puzzle:Ch1_Lock values : "});
    // The quit's reports come after the transcript's end, in the log.
    ExpectInOrder(first.err, onceOnly);
    ExpectNoErrorOrWarning(first.err);

    Ran second = RunScript(kPack / "scripts" / "chapter2.txt", data.Path());
    ASSERT_EQ(0, second.rc) << second.err;
    ExpectInOrder(second.out, {"Achievement unlocked Achievement/Keepsakes/NecklaceQuick",
                               "Achievement unlocked Achievement/Credits"});
    for (const std::string& line : onceOnly) {
        EXPECT_EQ(std::string::npos, second.out.find(line)) << line;
        EXPECT_EQ(std::string::npos, second.err.find(line)) << line;
    }
    ExpectNoErrorOrWarning(second.err);
}

// Stopped after each step but the last, the game continued by a new run from its save reaches the
// same end: the same panorama, items and flags (rebuilt by the replay), the photo kept, the same
// saved records.
TEST(ChapterRunTest, ContinuingAfterEachStepReachesTheSameEnd) {
    const std::vector<std::string> parts = ChapterParts();
    ASSERT_EQ(parts.size(), kSteps.size() + 1);
    TarnTest::TempFolder whole;
    Ran full = RunScript(kChapter, whole.Path());
    ASSERT_EQ(0, full.rc) << full.err;
    const std::vector<std::string> end = EndState(full.out);
    ASSERT_FALSE(end.empty()) << full.out;

    for (size_t after = 1; after + 1 < parts.size(); ++after) {
        SCOPED_TRACE("stopped after step " + std::to_string(after));
        TarnTest::TempFolder data, scripts;
        std::string first, rest = ContinueOpening(kArrivals[after - 1]);
        for (size_t i = 0; i < parts.size(); ++i) (i <= after ? first : rest) += parts[i];
        Ran stopped = RunScript(WriteText(scripts.Path() / "first.txt", first), data.Path());
        ASSERT_EQ(0, stopped.rc) << stopped.err;
        Ran continued = RunScript(WriteText(scripts.Path() / "rest.txt", rest), data.Path());
        ASSERT_EQ(0, continued.rc) << continued.err << continued.out;
        // The replay brings back the Hall's bed and the music the steps left playing.
        ExpectInOrder(continued.out,
                      {"[Home] Continue", "Ambience joins Ambience/Ch1/Hall : 0.6",
                       after == 1 ? "Music play Music/Ch1/Hall" : "Music play Music/Ch1/Study"});
        for (size_t step = after; step < kSteps.size(); ++step) ExpectInOrder(continued.out, kSteps[step]);
        EXPECT_EQ(end, EndState(continued.out));
        ExpectTheChaptersEnd(data.Path());
        ExpectNoErrorOrWarning(continued.err);
    }
}

// ---- the real program ended suddenly

// The rest of the chapter from a record a sudden end left: into the saved game, where its step
// shows the player it has arrived, and then the chapter's commands from that step on, into
// chapter 2. A record of step 2 with the lock's node passed goes on from the third step; a record
// at chapter 2's start only arrives there.
std::string RestOfTheStory(const nlohmann::json& record) {
    const std::vector<std::string> parts = ChapterParts();
    if (RecordId(record) / 10000 == 2) return ContinueOpening(kChapterTwoArrival);
    const int step = RecordId(record) / 100 % 100;
    const nlohmann::json passed = record.value("PassGroups", nlohmann::json::array());
    const bool lockDone = step == 2 && std::find(passed.begin(), passed.end(), 10201) != passed.end();
    const size_t from = lockDone ? 3 : static_cast<size_t>(step);
    const std::string arrival = from == 1 ? "[Flow] Talk Start Talk/Ch1/Intro" : kArrivals[from - 2];
    std::string script =
        "until \"[Home] pre-screen: tap to start\" 20\ntap "
        "@DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\n"
        "until \"[Home] menu: New game, Continue\" 5\ntap "
        "@DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/Menu/Continue\n"
        "until \"" +
        arrival + "\" 40\nwait 2.5\n";
    for (size_t i = from; i < parts.size(); ++i) script += parts[i];
    return script;
}

// A save folder after a sudden end: nothing kept aside as damaged, the record parseable and at
// least as far as the last save the transcript reported, and a new run from it reaches the end of
// the story (continuing) or the home menu. The "[Save]" line is printed as the save begins, so a
// kill on reading it may come before the write: then the save before it is the one that must be
// there.
void ExpectSaveSurvives(const fs::path& data, const Child& ended, const fs::path& scripts) {
    for (const auto& entry : fs::recursive_directory_iterator(data))
        EXPECT_EQ(entry.path().string().find(".damaged"), std::string::npos) << entry.path();
    const int saved = LastSavedRecord(ended.outBeforeKill.value_or(ended.out));
    std::optional<nlohmann::json> record = SavedFlowRecord(data);
    if (saved > 0) {
        ASSERT_TRUE(record) << "the record saved as " << saved << " is gone";
        EXPECT_GE(RecordId(*record), saved) << record->dump();
        // Chapter 2's start is saved before the change records chapter 1 as passed: a sudden end
        // between the two leaves the record there, and the chapter is passed once it is reached.
    }
    std::string script =
        "until \"[Home] pre-screen: tap to start\" 20\ntap "
        "@DontDestroyOnLoad/UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton\nuntil \"[Home] menu: New "
        "game\" 5\n";
    const bool resume = record && CanContinue(*record);
    if (resume) script = RestOfTheStory(*record);
    const fs::path err = scripts / "continue.err";
    Child next = Spawn(
        {"--data", data.string(), "--script", WriteText(scripts / "continue.txt", script).string()}, err);
    EXPECT_EQ(0, next.rc) << (record ? record->dump() : "no record") << "\n" << ReadText(err) << next.out;
    ExpectNoErrorOrWarning(ReadText(err));
    if (resume) {
        ExpectInOrder(next.out, {"[Home] Continue", kChapterTwoArrival});
        std::optional<nlohmann::json> after = SavedFlowRecord(data);
        ASSERT_TRUE(after);
        EXPECT_EQ(RecordId(*after), 20101) << after->dump() << ": chapter 1's end is saved";
    }
}

TEST(ChapterRunTest, ASuddenEndAtAnyFrameLeavesTheSaveWhole) {
    TarnTest::TempFolder scripts;
    const fs::path err = scripts.Path() / "run.err";
    // The whole run first: how many frames there are to end in.
    TarnTest::TempFolder probe;
    Child whole = Spawn({"--data", probe.Path().string(), "--script", kChapter.string()}, err);
    ASSERT_EQ(0, whole.rc) << ReadText(err);
    const size_t at = whole.out.find("Script done after ");
    ASSERT_NE(at, std::string::npos) << whole.out;
    const int frames = std::stoi(whole.out.substr(at + 18));
    ASSERT_GT(frames, 10);

    struct Case {
        unsigned seed;       // picks the frame --exit-at-frame ends in
        int killAtSaveLine;  // or: SIGKILL as the Nth "[Save]" line is read
    };
    // Seeds whose frames fall, for the chapter as it stands, in each step and in chapter 2's lamp room.
    const Case cases[] = {{11, 0}, {41, 0}, {19, 0}, {7, 0}, {1, 0}, {3, 0}, {0, 1}, {0, 3}};
    for (const Case& c : cases) {
        TarnTest::TempFolder data;
        std::vector<std::string> args = {"--data", data.Path().string(), "--script", kChapter.string()};
        Child ended;
        if (c.killAtSaveLine == 0) {
            std::mt19937 random(c.seed);
            const int frame = 1 + static_cast<int>(random() % static_cast<unsigned>(frames - 1));
            SCOPED_TRACE("ended at frame " + std::to_string(frame) + " of " + std::to_string(frames));
            args.insert(args.end(), {"--exit-at-frame", std::to_string(frame)});
            ended = Spawn(args, err);
            EXPECT_EQ(3, ended.rc) << ReadText(err);
            ExpectSaveSurvives(data.Path(), ended, scripts.Path());
        } else {
            SCOPED_TRACE("killed at save line " + std::to_string(c.killAtSaveLine));
            int seen = 0;
            ended = Spawn(args, err, [&](const std::string& line) {
                return line.find("[Save] record") != std::string::npos && ++seen == c.killAtSaveLine;
            });
            ExpectSaveSurvives(data.Path(), ended, scripts.Path());
        }
    }
}

// Every third frame of a run as a picture of what the screen showed, numbered by the frame.
TEST(ChapterRunTest, FramesAreWrittenAsPicturesEveryNthFrame) {
    TarnTest::TempFolder folder;
    auto* cam = Engine::GameObject::Create("cam")->AddComponent<Engine::Camera>();
    cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    {
        Tarn::App::FrameWriter frames(folder.Path() / "shots", 3);
        Engine::World::Get().RunFrames(7);
        EXPECT_EQ(3, frames.written());
    }
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.Path() / "shots"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"frame_000000.png", "frame_000003.png", "frame_000006.png"}), names);
    const std::string png = ReadText(folder.Path() / "shots" / "frame_000003.png");
    Engine::Texture2D picture(1, 1);
    ASSERT_TRUE(Engine::ImageConversion::LoadImage(picture, reinterpret_cast<const uint8_t*>(png.data()),
                                                   png.size()));
    EXPECT_EQ(Engine::Screen::width(), picture.width());
    EXPECT_EQ(Engine::Screen::height(), picture.height());
    const Engine::Color32 c = picture.GetPixels32()[static_cast<size_t>(picture.width()) + 1];
    EXPECT_NEAR(51, c.r, 1);
    EXPECT_NEAR(102, c.g, 1);
    EXPECT_NEAR(153, c.b, 1);

    // A folder that cannot be made (a file stands there): said once, and the run goes on.
    WriteText(folder.Path() / "taken", "");
    testing::internal::CaptureStderr();
    {
        Tarn::App::FrameWriter frames(folder.Path() / "taken" / "shots", 1);
        Engine::World::Get().RunFrames(2);
        EXPECT_EQ(0, frames.written());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot make the frames folder"), std::string::npos) << err;
}

// The option reaches a script run of the real program.
TEST(ChapterRunTest, TheProgramWritesAScriptRunsFramesOnRequest) {
    TarnTest::TempFolder data, folder;
    const fs::path err = folder.Path() / "run.err";
    const fs::path script = WriteText(folder.Path() / "wait.txt", "frames 10\n");
    Child run = Spawn({"--data", data.Path().string(), "--script", script.string(), "--frames-dir",
                       (folder.Path() / "shots").string(), "--every", "5"},
                      err);
    ASSERT_EQ(0, run.rc) << ReadText(err);
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "shots" / "frame_000000.png"));
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "shots" / "frame_000005.png"));
    EXPECT_FALSE(fs::exists(folder.Path() / "shots" / "frame_000001.png"));
}

}  // namespace
