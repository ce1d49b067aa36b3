// The game started as the player starts it, once the publisher's shell has handed over: the game
// scene on the demo pack, through the common start-up to the home screen, into chapter 1 from
// "New game", and home again. Every step is read from the one log, each with the game time it
// happened at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/Main.h"
#include "game/GameFlow/MainScene.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Debug/DebugGameFlowUI.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/Layer/UILayer.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/Popup/PopupUIHandler.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn;

// The step of the simulated clock. Logged times fall on whole steps, so the timing checks allow
// two or three of them, about 0.033 s or 0.05 s.
constexpr float kFrame = 1.0f / 60.0f;
// The demo pack's opening: two cards of 1 s in, 1 s held and 1 s out.
constexpr float kOpeningTime = 6.0f;
// Long enough for the demo pack's credits to roll to their end.
constexpr float kCreditsTime = 40.0f;

// One log message with the game time at which the listener received it, so that order and delays
// can both be checked afterwards.
struct Line {
    float time;
    std::string text;
};

// Boots the game in a fresh world and turns its log into a timeline that the tests search. A test
// first prepares settings or a stored record, then calls Boot, and moves time on with Run or the
// Tap helpers; nothing advances between those calls.
class BootTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        // Set before anything touches a save, so that records are written to this test's temporary
        // folder. The settings are loaded here and not in Boot, which lets a test change them
        // before the game starts.
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        m_listener = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            m_lines.push_back({Engine::Time::time(), e.message});
        });
    }
    void TearDown() override {
        // The listener holds a pointer to this fixture, so it has to go before the fixture does.
        Engine::Debug::RemoveListener(m_listener);
        Engine::ContentPack::Unmount();
    }

    // Gives the live settings object, not a copy. Changes meant for the start-up must be made
    // before Boot.
    Settings::DebuggerSetting& Debugger() { return *Settings::SettingManager::I()->Game()->Debugger; }

    // The game's own start, the scene the publisher's shell hands over to (the shell is above the
    // game layer).
    void Boot() {
        // Half a second of game time covers the common start-up as far as DisplayHome, but not the
        // 4 s black mask, so the home screen does not take taps yet when this returns.
        Engine::SceneManager::LoadScene("Game");
        Run(0.5f);
    }
    void Run(float seconds) { world().RunFor(seconds, kFrame); }

    // The first line from `from` on that contains the text; its index.
    std::optional<size_t> Find(const std::string& text, size_t from = 0) const {
        // The search includes `from` itself, so a caller looking for a second occurrence passes
        // the first index plus one. A start past the end finds nothing.
        for (size_t i = from; i < m_lines.size(); ++i)
            if (m_lines[i].text.find(text) != std::string::npos) return i;
        return std::nullopt;
    }
    bool Has(const std::string& text) const { return Find(text).has_value(); }
    // Each text after the one before it; returns the index of the last.
    size_t ExpectInOrder(const std::vector<std::string>& texts, size_t from = 0) {
        // Other lines may lie between the texts, but two texts cannot match the same line, because
        // each search starts one past the last hit. With hits at 3 and 7, `from` ends at 8 and 7
        // is returned. A missing text fails with the whole timeline printed and ends the search
        // there. Callers pass at least one text.
        for (const auto& text : texts) {
            auto at = Find(text, from);
            EXPECT_TRUE(at) << "missing, or out of order: " << text << "\n" << Dump();
            if (!at) return from;
            from = *at + 1;
        }
        return from - 1;
    }
    // A missing text fails the test but does not stop it; -1 stands in for the time, which a
    // running clock does not give.
    float TimeOf(const std::string& text, size_t from = 0) const {
        auto at = Find(text, from);
        EXPECT_TRUE(at) << text;
        return at ? m_lines[*at].time : -1.0f;
    }
    std::string Dump() const {
        std::string out;
        for (const auto& l : m_lines) out += std::to_string(l.time) + "  " + l.text + "\n";
        return out;
    }

    // Null while the out-of-game UI is not loaded. It is looked up anew at each call because the
    // home screen is unloaded on entering a chapter and built again on the way back.
    static UI::HomeController* Home() {
        UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
        return outgame ? outgame->Home() : nullptr;
    }
    // The player taps the pre-screen once it takes taps (after the black mask and the label's
    // fade) and the menu enters (its buttons slide in one by one).
    void TapPreScreen() {
        UI::HomeController* home = Home();
        ASSERT_NE(home, nullptr);
        ASSERT_NE(home->Display(), nullptr);
        Engine::Button* start = home->Display()->m_startBtn.get();
        ASSERT_NE(start, nullptr);
        // Steps one frame at a time to press on the first frame the button is active. The 6 s
        // limit leaves room for the 4 s mask and the 0.5 s label fade; the menu gets its own 4 s
        // limit below, and the final assertion reports either wait running out.
        for (float t = 0; t < 6.0f && !start->gameObject()->activeInHierarchy(); t += kFrame) Run(kFrame);
        start->Press();
        for (float t = 0; t < 4.0f && !home->IsMenuShown(); t += kFrame) Run(kFrame);
        ASSERT_TRUE(home->IsMenuShown());
    }
    // A start runs the white fade before the game flow takes over.
    void TapNewGame() {
        TapPreScreen();
        Home()->Display()->m_newGame->Press();
        // The length comes from the display itself, so the helper follows the configured fade. It
        // returns as the start begins, with the chapter entry still to be run by the caller.
        Run(Home()->Display()->m_enterGameDelay);
    }

    // Grows for the whole test and is not cleared on the way, so a text that is logged on both the
    // first start and the return home needs a `from` index to pick the later one.
    std::vector<Line> m_lines;

private:
    Engine::LogCapture m_quiet;
    TarnTest::TempFolder m_data;
    int m_listener = 0;
};

// Follows one full round trip. The indices returned by ExpectInOrder split the log into stages, so
// that lines repeated on the way home are not taken for those of the first start.
TEST_F(BootTest, BootsThroughTheCommonStartUpIntoChapterOneAndHomeAgain) {
    Boot();
    EXPECT_EQ(Engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(Engine::Screen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
    // The common start-up in its fixed order, then the home screen waiting for a tap.
    ExpectInOrder({"[MainSceneLoader] loading _Main",
                   "[Main] created",
                   "[Start-up] DeviceCacher.Init(Production",
                   "[Start-up] InitGameFlow",
                   "[Start-up] InputManager.Init",
                   "[Start-up] ViewManager.Init",
                   "[Start-up] ScreenModeSwitcher.Init",
                   "[Start-up] InitLanguage(English)",
                   "[Start-up] InitAudio(",
                   "[Start-up] VibrationManager.Init",
                   "[Start-up] CloseupManager.Init",
                   "[Start-up] TalkManager.Init",
                   "[Start-up] FlagManager.Init",
                   "[Start-up] LayoutManager.Init",
                   "[Start-up] TransferManager.Init",
                   "[Start-up] ItemRepository.Init",
                   "[Start-up] PhotoManager.Init",
                   "[Start-up] TarnDemoAnalytics",
                   "[Start-up] InitSDKs",
                   "[Start-up] AchievementManager.Init",
                   "[Start-up] BackManager.ReInit",
                   "[Start-up] LoadOutgame",
                   "[Start-up] InitOutgame",
                   "[Start-up] DisplayHome"});
    EXPECT_FALSE(Has("[CommonUI] ShowOpening")) << "the demo pack's logo is off";
    // The home display ends once the black mask (4 s) and the tap label (0.5 s) have faded.
    EXPECT_FALSE(Has("[Home] pre-screen: tap to start"));
    // Only the 0.5 s of Boot have passed here. Checking for absence now shows that the home screen
    // really waits for its fades and is not reported early.
    EXPECT_FALSE(Has("[Start-up] home screen shown"));
    // Together with Boot this makes 4.6 s, just past the 4.5 s that the mask and the label need.
    Run(4.1f);
    ExpectInOrder({"[Home] pre-screen: tap to start", "[Start-up] home screen shown"});
    EXPECT_EQ(UI::UIManager::I()->Current(), UI::UIType::Outgame);
    ASSERT_NE(Main::I()->Controller(), nullptr);
    // The flow stays locked while the home screen is up; the same check after the chapter entry
    // expects it to be open.
    EXPECT_TRUE(Main::I()->Controller()->FlowManager().IsLock());

    TapNewGame();
    const size_t entered =
        ExpectInOrder({"[Start-up] home screen shown", "[Home] menu: New game", "[Home] New game",
                       "[Start-up] StartNewGame(Ch1)", "[Start-up] StartGame"});
    // The entry takes 2.5 s from the white mask on, so 3 s leave some room for the loading before
    // it.
    Run(3.0f);
    // The chapter entry on the stepped clock: white mask, 1 s, replay, completion, 0.5 s, 1 s fade.
    const size_t done = ExpectInOrder(
        {"[Start-up] UnloadOutgame", "[Start-up] InitGame(10101)", "[UIManager] InitIngame",
         "[Start-up] InitGame: managers", "[Start-up] InitGame: panorama Panorama/Ch1/Hall",
         "[Start-up] InitGame: white mask", "[Start-up] InitGame: replay",
         "[Start-up] GameFlowInitCompleteEvent", "[CommonUI] DisableLoading", "[Start-up] NextFlow",
         "[Start-up] OnFadeSequence", "[Start-up] InitGame: mask fade", "[Start-up] InitGame: entered"},
        entered);
    // The later steps are measured from the white mask, so the time spent loading does not matter:
    // the replay comes at 1 s, the mask fade at 1 + 0.5 = 1.5 s and the entry at 1.5 + 1 = 2.5 s.
    // The last one spans three waits and is allowed a third frame.
    const float white = TimeOf("[Start-up] InitGame: white mask", entered);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: replay", entered) - white, 1.0f, 2 * kFrame);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: mask fade", entered) - white, 1.5f, 2 * kFrame);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: entered", entered) - white, 2.5f, 3 * kFrame);
    EXPECT_EQ(UI::UIManager::I()->Current(), UI::UIType::Ingame);
    EXPECT_FALSE(UI::UIManager::I()->IsLoaded(UI::UIType::Outgame));
    UI::MaskHandler* mask = UI::UIManager::I()->Ingame_Upper()->Mask.get();
    EXPECT_FLOAT_EQ(mask->Alpha(), 0.0f);
    // The in-game parts sit in their layers' in-game slots; the layers draw Lower, Middle, Upper.
    const std::pair<UI::IngameUIBase*, UI::LayerType> parts[] = {
        {UI::UIManager::I()->Ingame_Lower(), UI::LayerType::Lower},
        {UI::UIManager::I()->Ingame_Middle(), UI::LayerType::Middle},
        {UI::UIManager::I()->Ingame_Upper(), UI::LayerType::Upper}};
    // Starting at -1 requires the lower layer's order to be 0 or more, and each layer after it
    // must be strictly higher. After the loop this holds the upper layer's order, which the popup
    // check uses as its floor.
    int order = -1;
    for (const auto& [part, layerType] : parts) {
        // The part's parent is the slot and the slot's parent carries the UILayer, so a part hung
        // one level too high or too low fails here.
        Engine::Transform* slot = part->transform()->parent();
        UI::UILayer* layer = slot->parent()->gameObject()->GetComponent<UI::UILayer>();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->Layer, layerType);
        EXPECT_EQ(slot->gameObject(), layer->Ingame.get());
        EXPECT_GT(layer->canvas()->sortingOrder(), order);
        order = layer->canvas()->sortingOrder();
    }
    // Popups draw above the upper layer; the start-up's common load switched their canvas on.
    UI::PopupUIHandler* popups = UI::UIManager::I()->PopupUIController();
    ASSERT_NE(popups, nullptr);
    EXPECT_TRUE(popups->drawCanvas->enabled());
    EXPECT_GT(popups->drawCanvas->sortingOrder(), order);
    EXPECT_FALSE(Main::I()->Controller()->FlowManager().IsLock());

    // Home from the in-game menu: the home screen first, then the chapter goes (the arrival
    // cinema, still playing, stops and its view hands back to the panorama first).
    Main::I()->GoHome({});
    Run(0.1f);
    TapPreScreen();
    Run(1.0f);
    // The search starts at `done`, since InitOutgame, DisplayHome and the home screen line were
    // already logged once by the first start.
    ExpectInOrder({"GoHome", "[Start-up] InitOutgame", "[Start-up] DisplayHome",
                   "[Start-up] home screen shown", "[Start-up] GoHome: TransitionDefault(false)",
                   "[Start-up] GoHome: View.Init", "[Start-up] GoHome: Clear", "[Start-up] UnloadIngame"},
                  done);
    EXPECT_FALSE(Has("[Start-up] RateMeCheck")) << "never from the menu";
}

// The three settings are switched off on purpose: a release build has to override them, while a
// debug build follows them, as the tests without logo, menu or saving show.
TEST_F(BootTest, AReleaseBuildShowsTheLogoAndTheMenuAndSavesWhateverTheSettingsSay) {
    Debugger().IsShowLogo = Debugger().IsShowMenu = Debugger().IsRecordPlayerData = false;
    Engine::Application::SetIsDebugBuild(false);
    Boot();
    Run(kOpeningTime + 1.0f);
    ExpectInOrder({"[Start-up] release build: logo, menu and saving on",
                   "[Start-up] DeviceCacher.Init(Production, Develop, saving)", "[Start-up] LoadOutgame",
                   "[CommonUI] ShowOpening", "[Start-up] DisplayHome"});
    // The home screen waits for the whole opening. Two cards of 1 + 1 + 1 s make 6 s between the
    // two lines, give or take two frames.
    EXPECT_NEAR(TimeOf("[Start-up] DisplayHome") - TimeOf("[CommonUI] ShowOpening"), kOpeningTime,
                2 * kFrame);
    EXPECT_TRUE(Common::DeviceCacher::IsWriteToFile());
}

// With saving off, the debug node takes the place of the stored record, and the run must leave no
// trace of it on disk. The check needs the Reset and a new Init with saving on, as the cached data
// of this run would not show what was stored.
TEST_F(BootTest, ADebugBuildWithoutSavingStartsAtTheDebugNodeAndWritesNoRecord) {
    Debugger().IsRecordPlayerData = false;
    Debugger().DebugGameFlowId = std::make_shared<GameFlow::GameFlowId>(10204);
    Boot();
    EXPECT_TRUE(Has("[Start-up] debug start at 10204"));
    ASSERT_NE(Main::I()->Gameflow(), nullptr);
    EXPECT_EQ(Main::I()->Gameflow()->Data()->RecordId->Id, 10204);
    // What a later start with saving on reads: the store never heard of 10204.
    Common::DeviceCacher::Reset();
    Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
    EXPECT_NE(Common::DeviceCacher::GetBranchData(Branchs::Branch::Production)->FlowData->RecordId->Id,
              10204);
}

TEST_F(BootTest, APanoramaSceneOpenedAlonePullsInMainAndGoesStraightInGame) {
    Engine::SceneManager::LoadScene("Panorama_Ch1_Hall");
    Run(3.0f);
    EXPECT_FALSE(MainScene::IsRunningbyMain());
    // The Chinese line says that the game was not entered from Main and that the formal flow will
    // not be triggered. It is searched for as it stands, so the text here has to change together
    // with the one the game logs.
    ExpectInOrder({"[Main] created", "[Start-up] BackManager.ReInit", "[Start-up] LoadAndEnterIngame",
                   "[Start-up] InitGame(10101)", "不是從Main進入，不會觸發正式流程喔！",
                   "[Start-up] InitGame: entered"});
    EXPECT_FALSE(Has("[Start-up] LoadOutgame"));
}

TEST_F(BootTest, WithoutTheMenuNoOutGameRootIsLoaded) {
    Debugger().IsShowMenu = false;
    Boot();
    Run(3.0f);
    ExpectInOrder({"[Start-up] BackManager.ReInit", "[Start-up] LoadAndEnterIngame",
                   "[Start-up] InitGame(10101)", "[Start-up] NextFlow", "[Start-up] InitGame: entered"});
    EXPECT_FALSE(Has("[Start-up] LoadOutgame"));
    EXPECT_FALSE(Has("[OutgameUI] Init"));
    EXPECT_FALSE(UI::UIManager::I()->IsLoaded(UI::UIType::Outgame));
}

// The home root switches its debug flow panel by the build: shown and filled with the branch's
// flow nodes where the switch is on, hidden and empty where it is off.
TEST_F(BootTest, TheHomeRootSwitchesTheFlowPanelByTheBuild) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Both cases run in one fixture, so the world is reset before each. The pack and the
        // settings are then loaded again, in the order SetUp uses, before the switch is set and
        // the game booted.
        world().Reset();
        Engine::LogCapture quiet;  // the reset took the fixture's away
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        Common::BuildSetting& build = *Debugger().BuildSetting;
        build.SetConfig(build.Environment, Common::EnvironmentActiveType::DebugGameFlowUI, on);
        Boot();
        UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
        ASSERT_NE(outgame, nullptr);
        UI::DebugGameFlowUI* panel = outgame->m_debug.get();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->gameObject()->activeSelf(), on);
        // Checked apart from the comparison below: if the branch had no flow keys, the two lists
        // would be equal and empty in the "on" case too, and the comparison alone would pass.
        EXPECT_EQ(panel->m_datas.empty(), !on);
        EXPECT_EQ(panel->m_datas,
                  on ? Settings::SettingManager::I()->GetFlowKeys() : std::vector<std::string>{});
        // Leaves the switch on after either pass, so the "off" value is not carried into what runs
        // next.
        build.SetConfig(build.Environment, Common::EnvironmentActiveType::DebugGameFlowUI, true);
    }
}

TEST_F(BootTest, ASecondNewGameOrGoHomeWhileOneRunsIsIgnored) {
    Boot();
    TapNewGame();
    // TapNewGame has run just the white fade, so the first start is still in progress when these
    // two calls arrive. Called any later, after the entry is complete, they would not test the
    // guard.
    Main::I()->Controller()->StartNewGame(Common::Chapter::Ch1);
    Main::I()->Controller()->StartGame();
    Run(3.0f);
    EXPECT_TRUE(Has("[Start-up] StartNewGame ignored: a start is already running"));
    EXPECT_TRUE(Has("[Start-up] StartGame ignored: a start is already running"));
    const auto first = Find("[Start-up] InitGame(");
    ASSERT_TRUE(first);
    EXPECT_FALSE(Find("[Start-up] InitGame(", *first + 1)) << "one chapter entry";

    Main::I()->GoHome({});
    // No frame runs between the two calls, so the second one meets the first while it is still on
    // its way.
    Main::I()->GoHome({});
    EXPECT_TRUE(Has("[Start-up] GoHome ignored: already on the way home"));
    Run(0.1f);
    TapPreScreen();
    Run(0.5f);
    const auto unloaded = Find("[Start-up] UnloadIngame");
    ASSERT_TRUE(unloaded);
    // Searching from one past the first hit shows that the chapter was unloaded once and not once
    // per call.
    EXPECT_FALSE(Find("[Start-up] UnloadIngame", *unloaded + 1));
}

TEST_F(BootTest, DelayInvokeCallsAtOnceForNoTimeAndLaterOtherwise) {
    Boot();
    struct Case {
        float time;
        bool atOnce;
    };
    // Zero and negative times must call back inside Invoke itself. For 0.5 s the count is still 0
    // after 0.25 s and becomes 1 by 0.55 s. The last run also has to outlast the delay because the
    // callback refers to this iteration's `calls`.
    for (const Case c : {Case{0.0f, true}, Case{-1.0f, true}, Case{0.5f, false}}) {
        int calls = 0;
        Main::I()->Controller()->DelayInvokeEvent.Invoke(c.time, [&calls] { ++calls; });
        EXPECT_EQ(calls, c.atOnce ? 1 : 0) << c.time;
        Run(0.25f);
        EXPECT_EQ(calls, c.atOnce ? 1 : 0) << c.time;
        Run(0.3f);
        EXPECT_EQ(calls, 1) << c.time;
    }
}

TEST_F(BootTest, TheChapterEntryLoadsTheLastPanoramaOfTheRecordElseTheChaptersOwn) {
    Boot();
    GameFlowController* controller = Main::I()->Controller();
    struct Case {
        int record;
        std::string panorama;
    };
    const Case cases[] = {
        {10101, Panoramas::PanoramaManager::GetPanorama(Common::Chapter::Ch1)},  // nothing before it
        {10204, "Panorama/Ch1/Study"},                                           // the step 2 panorama
    };
    for (const auto& c : cases) {
        Common::FlowData record(std::make_shared<GameFlow::GameFlowId>(c.record));
        // The flow manager is put at the case's node before the question is asked, with a record
        // object of its own. At 10101 no panorama step has been passed, so the chapter's default
        // is expected; at 10204 the one from step 2 applies.
        controller->FlowManager().Init(
            Branchs::Branch::Production,
            std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(c.record)));
        EXPECT_EQ(controller->GetCurrentPanorama(record), c.panorama) << c.record;
    }
}

TEST_F(BootTest, TheRatingPromptShowsAfterTheFirstTwoCompletionsOnly) {
    Boot();
    int prompts = 0;
    Analytics::PublisherHooks::Install({}, [&prompts] { ++prompts; });
    // The stored count decides: 0 prompts and becomes 1, 1 prompts and becomes 2, while 2 and 5
    // give no prompt and stay as they are. The count is set directly, so the cases do not depend
    // on each other.
    for (int count : {0, 1, 2, 5}) {
        Common::DeviceCacher::DeviceData().RateMeCount = count;
        prompts = 0;
        Main::I()->Controller()->RateMeCheck();
        const bool shown = count <= 1;
        EXPECT_EQ(prompts, shown ? 1 : 0) << count;
        EXPECT_EQ(Common::DeviceCacher::DeviceData().RateMeCount, shown ? count + 1 : count) << count;
    }
}

TEST_F(BootTest, TheEndOfTheStoryResetsTheRecordBeforeTheHomeScreen) {
    std::vector<std::string> tracked;
    int prompts = 0;
    // Installed before Boot so that tracking covers the whole run. The later comparison with a
    // single entry therefore also shows that the boot and the new game reported nothing through
    // this hook.
    Analytics::PublisherHooks::Install(
        [&tracked](Analytics::PublisherAction action, const Analytics::PublisherHooks::Properties& p) {
            tracked.push_back(std::to_string(static_cast<int>(action)) +
                              " PackageName=" + p.at("PackageName"));
        },
        [&prompts] { ++prompts; });
    Boot();
    TapNewGame();
    Run(3.0f);
    // A play time other than zero and a record other than the first node are stored on purpose;
    // otherwise the values expected after the reset, 0 and 10101, would hold without any reset.
    Common::DeviceCacher::AppendGameTime(42.0f);
    Common::DeviceCacher::SetFlowData(
        Branchs::Branch::Production,
        std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(10401)));
    Main::I()->Controller()->GameOver();
    // The Chinese text announces that the game is over.
    EXPECT_TRUE(Has("遊戲結束啦！！！！！"));
    EXPECT_EQ(tracked, std::vector<std::string>{"23 PackageName=" + Engine::Application::identifier()});
    Run(kCreditsTime);
    // The credits have rolled; home is up, waiting for its tap, and the store is reset.
    ExpectInOrder({"[CommonUI] the credits end", "GoHome", "[Home] pre-screen: tap to start"});
    const auto chapters = Common::DeviceCacher::GetPassChapters();
    // Ch10 counts as passed although this run was started in Ch1 and its record stands at 10401,
    // so finishing the story marks more than the chapter it ended in.
    EXPECT_NE(std::find(chapters.begin(), chapters.end(), Common::Chapter::Ch10), chapters.end());
    // The chapter the story ended in is passed as well.
    EXPECT_NE(std::find(chapters.begin(), chapters.end(), Common::Chapter::Ch1), chapters.end());
    EXPECT_EQ(Common::DeviceCacher::GetBranchData(Branchs::Branch::Production)->FlowData->RecordId->Id,
              10101);
    EXPECT_FLOAT_EQ(Common::DeviceCacher::GetSavedGameTime(), 0.0f);
    TapPreScreen();
    Run(0.5f);
    // Unlike going home from the in-game menu, the way home after the ending asks for a rating.
    // The count goes from 0 to 1, the first of the two prompts allowed.
    EXPECT_EQ(prompts, 1);
    EXPECT_EQ(Common::DeviceCacher::DeviceData().RateMeCount, 1);
}

TEST_F(BootTest, AStoredRecordOfAnUnknownNodeIsReplacedByAFreshOne) {
    // Prepares a save the way an earlier session would have left it: saving on, record stored,
    // then Reset, so that Boot has to read the record back from disk.
    Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
    Common::DeviceCacher::SetFlowData(
        Branchs::Branch::Production,
        std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(99999)));
    Common::DeviceCacher::Reset();
    namespace fs = std::filesystem;
    const fs::path file =
        Common::DeviceRecordHelper::GetStore(Branchs::Branch::Production, Common::BuildEnvironment::Develop)
            .FilePath();
    Common::DeviceCacher::Reset();
    // Reads the raw bytes, so the kept copy can be compared exactly. A file that cannot be opened
    // gives an empty string, which is why the text read before Boot is first checked not to be
    // empty.
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = read(file);
    ASSERT_FALSE(before.empty());
    Boot();
    EXPECT_TRUE(Has("Not Find GamFlowId = 99999"));
    // The replacement has to reach both the running flow and the stored record; 10101 is the node
    // where a new game starts.
    EXPECT_EQ(Main::I()->Gameflow()->Data()->RecordId->Id, 10101);
    EXPECT_EQ(Common::DeviceCacher::GetBranchData(Branchs::Branch::Production)->FlowData->RecordId->Id,
              10101);
    // The save of other content is kept aside, as a damaged one is, with one line saying where.
    EXPECT_EQ(read(file.string() + ".damaged"), before);
    EXPECT_TRUE(
        Has("names the flow node 99999, which the flow graph lacks; a new game's record is used. The "
            "old file is kept at " +
            file.string() + ".damaged"));
}

TEST_F(BootTest, AFailingFinishOfTheWayHomeIsLoggedAndHomeStillShows) {
    Boot();
    TapNewGame();
    Run(3.0f);
    // The finish step throws on purpose. The error has to end in one log line with its message,
    // and the rest of the way home must still run.
    Main::I()->GoHome([] { throw std::runtime_error("no menu to close"); });
    Run(0.1f);
    TapPreScreen();
    Run(0.5f);
    EXPECT_TRUE(Has("[Main] GoHome: the finish step failed: no menu to close"));
    EXPECT_EQ(UI::UIManager::I()->Current(), UI::UIType::Outgame);
    // The mark has to be cleared despite the exception, as a GoHome made while it is set is
    // ignored.
    EXPECT_FALSE(Main::I()->Controller()->IsGoingHome());
}

TEST_F(BootTest, ContinueIsOfferedForASavedGameAndEntersItsNode) {
    Common::DeviceCacher::Init(Branchs::Branch::Production, Common::BuildEnvironment::Develop, true);
    Common::DeviceCacher::SetFlowData(
        Branchs::Branch::Production,
        std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(10201)));
    // Drops the cached record, so the Continue button can appear only if the start-up finds 10201
    // in the store.
    Common::DeviceCacher::Reset();
    Boot();
    TapPreScreen();
    // The full text is needed here: "[Home] menu: New game" alone is also the beginning of this
    // line and would match without Continue.
    EXPECT_TRUE(Has("[Home] menu: New game, Continue"));
    EXPECT_TRUE(Home()->Display()->m_continue->gameObject()->activeSelf());
    Home()->Display()->m_continue->Press();
    // The same fade and entry times as for a new game, but through the other button, which
    // TapNewGame does not press.
    Run(Home()->Display()->m_enterGameDelay);
    Run(3.0f);
    ExpectInOrder({"[Home] Continue", "[Start-up] StartGame", "[Start-up] InitGame(10201)",
                   "[Start-up] InitGame: panorama Panorama/Ch1/Study", "[Start-up] InitGame: entered"});
    // A new game would begin at 10101 instead of the saved 10201, so Continue must go to StartGame
    // without StartNewGame.
    EXPECT_FALSE(Has("[Start-up] StartNewGame"));
}

}  // namespace
