// The game started as the player starts it: the boot scene on the demo pack, through the common
// start-up to the home screen, into chapter 1 from "New game", and home again. Every step is read
// from the one log, each with the game time it happened at.
#include <gtest/gtest.h>

#include <optional>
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
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowController.h"
#include "game/GameFlow/Main.h"
#include "game/GameFlow/MainScene.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Ingame/IngameUI_Upper.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn;

constexpr float kFrame = 1.0f / 60.0f;

struct Line {
    float time;
    std::string text;
};

class BootTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        Engine::FileSystem::SetPersistentDataPath(m_data.Path());
        ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
        ASSERT_TRUE(Settings::LoadStartupSettings());
        m_listener = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            m_lines.push_back({Engine::Time::time(), e.message});
        });
    }
    void TearDown() override {
        Engine::Debug::RemoveListener(m_listener);
        Engine::ContentPack::Unmount();
    }

    Settings::DebuggerSetting& Debugger() { return *Settings::SettingManager::I()->Game()->Debugger; }

    void Boot() {
        Engine::SceneManager::LoadScene("Boot");
        Run(0.5f);
    }
    void Run(float seconds) { world().RunFor(seconds, kFrame); }

    // The first line from `from` on that contains the text; its index.
    std::optional<size_t> Find(const std::string& text, size_t from = 0) const {
        for (size_t i = from; i < m_lines.size(); ++i)
            if (m_lines[i].text.find(text) != std::string::npos) return i;
        return std::nullopt;
    }
    bool Has(const std::string& text) const { return Find(text).has_value(); }
    // Each text after the one before it; returns the index of the last.
    size_t ExpectInOrder(const std::vector<std::string>& texts, size_t from = 0) {
        for (const auto& text : texts) {
            auto at = Find(text, from);
            EXPECT_TRUE(at) << "missing, or out of order: " << text << "\n" << Dump();
            if (!at) return from;
            from = *at + 1;
        }
        return from - 1;
    }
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

    static UI::HomeController* Home() {
        UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
        return outgame ? outgame->Home() : nullptr;
    }
    // The player taps the pre-screen and the menu opens.
    void TapPreScreen() {
        UI::HomeController* home = Home();
        ASSERT_NE(home, nullptr);
        home->m_preScreen->Press();
        Run(0.1f);
        ASSERT_TRUE(home->IsMenuShown());
    }
    void TapNewGame() {
        TapPreScreen();
        Home()->m_newGame->Press();
    }

    std::vector<Line> m_lines;

private:
    Engine::LogCapture m_quiet;
    TarnTest::TempFolder m_data;
    int m_listener = 0;
};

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
                   "[Start-up] DisplayHome",
                   "[Home] pre-screen: tap to start"});
    EXPECT_FALSE(Has("[CommonUI] ShowOpening")) << "the demo pack's logo is off";
    EXPECT_FALSE(Has("[Start-up] home screen shown")) << "until the tap";
    EXPECT_EQ(UI::UIManager::I()->Current(), UI::UIType::Outgame);
    ASSERT_NE(Main::I()->Controller(), nullptr);
    EXPECT_TRUE(Main::I()->Controller()->FlowManager().IsLock);

    TapNewGame();
    const size_t entered =
        ExpectInOrder({"[Home] menu: New game", "[Start-up] home screen shown", "[Home] New game",
                       "[Start-up] StartNewGame(Ch1)", "[Start-up] StartGame"});
    Run(3.0f);
    // The chapter entry on the stepped clock: white mask, 1 s, replay, completion, 0.5 s, 1 s fade.
    const size_t done = ExpectInOrder(
        {"[Start-up] UnloadOutgame", "[Start-up] InitGame(10101)", "[UIManager] InitIngame",
         "[Start-up] InitGame: managers", "[Start-up] InitGame: panorama Panorama/Ch1/Hall",
         "[Start-up] InitGame: white mask", "[Start-up] InitGame: replay",
         "[Start-up] GameFlowInitCompleteEvent", "[CommonUI] DisableLoading", "[Start-up] NextFlow",
         "[Start-up] OnFadeSequence", "[Start-up] InitGame: mask fade", "[Start-up] InitGame: entered"},
        entered);
    const float white = TimeOf("[Start-up] InitGame: white mask", entered);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: replay", entered) - white, 1.0f, 2 * kFrame);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: mask fade", entered) - white, 1.5f, 2 * kFrame);
    EXPECT_NEAR(TimeOf("[Start-up] InitGame: entered", entered) - white, 2.5f, 3 * kFrame);
    EXPECT_EQ(UI::UIManager::I()->Current(), UI::UIType::Ingame);
    EXPECT_FALSE(UI::UIManager::I()->IsLoaded(UI::UIType::Outgame));
    UI::MaskHandler* mask = UI::UIManager::I()->Ingame_Upper()->Mask.get();
    EXPECT_FLOAT_EQ(mask->Alpha(), 0.0f);
    EXPECT_FALSE(Main::I()->Controller()->FlowManager().IsLock);

    // Home from the in-game menu: the home screen first, then the chapter goes.
    Main::I()->GoHome({});
    Run(0.1f);
    TapPreScreen();
    ExpectInOrder({"GoHome", "[Start-up] InitOutgame", "[Start-up] DisplayHome",
                   "[Start-up] home screen shown", "[Start-up] GoHome: TransitionDefault(false)",
                   "[Start-up] GoHome: View.Init", "[Start-up] GoHome: Clear", "[Start-up] UnloadIngame"},
                  done);
    EXPECT_FALSE(Has("[Start-up] RateMeCheck")) << "never from the menu";
}

}  // namespace
