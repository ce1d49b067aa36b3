#include "app/CreditsRun.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BootRun.h"
#include "app/RunSetup.h"
#include "audio/VixAudioManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Debug/DebugConsoleOptions.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Credit/CreditHandler.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::App {

namespace {

bool IsCreditsLine(std::string_view line) {
    for (std::string_view prefix : {"[Start-up] GoHome", "[Start-up] DisplayHome", "[CommonUI]", "[Credit]",
                                    "[Dialog]", "[Audio] PlayBGM", "[Audio] StopBGM", "# 資源管理",
                                    "遊戲結束", "[Achievement]", "[BackManager] Escape"})
        if (line.starts_with(prefix)) return true;
    return IsPublisherLine(line);
}

UI::CreditHandler* Credit() {
    UI::CommonUI* common = UI::UIManager::I()->CommonUI();
    return common ? common->Credit() : nullptr;
}

UI::HomeController* Home() {
    UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
    return outgame ? outgame->Home() : nullptr;
}

// The branch's last flow node, where the story ends; empty without a flow graph.
std::string LastFlowNode() {
    const std::vector<std::string> keys = Settings::SettingManager::I()->GetFlowKeys();
    return keys.empty() ? std::string() : keys.back();
}

bool AtHome() {
    return Home() != nullptr;
}

bool Stopped() {
    return Engine::Application::quitRequested();
}

// Runs frames, the wall clock moving with game time (the credits' theme timer reads it), until
// the condition holds, the time is up or the run is to end (--frames); true when it held.
template <class F>
bool RunUntil(F done, float seconds, float frameTime) {
    auto& world = Engine::World::Get();
    for (float t = 0; t < seconds && !done() && !Stopped(); t += frameTime) {
        world.Tick(frameTime);
        Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(frameTime));
    }
    return done();
}

void Say(const std::string& line) {
    std::printf("[%6.2f] %s\n", Engine::Time::time(), line.c_str());
}

}  // namespace

int RunCredits(const Options& options) {
    if (!PrepareRun(options.content)) return 1;
    if (!Engine::SceneManager::HasScene("Boot")) {
        std::fprintf(stderr, "tarn: the content pack has no Boot scene\n");
        return 1;
    }
    Engine::Clock::SetUtcNow(Engine::Clock::UtcNow());
    const float frame = options.frameTime;
    FrameLimit limit(options);
    std::optional<int> echo;
    auto finish = [&](int rc) {
        if (echo) Engine::Debug::RemoveListener(*echo);
        Engine::World::Get().Shutdown();
        Engine::Clock::UseSystemTime();
        return rc;
    };
    auto fail = [&](const char* why) {
        // --frames ending the run on the way is no fault.
        if (Stopped()) return finish(0);
        std::fprintf(stderr, "tarn: %s\n", why);
        return finish(1);
    };
    if (!StartShell(options.content)) return finish(1);
    if (!RunUntil(AtHome, kShellToHomeSeconds, frame))
        return fail("the start-up did not reach the home screen");
    echo = Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        if (IsCreditsLine(e.message)) Say(e.message);
    });
    Vix::VixAudioManager::SetListener([](const Vix::AudioInstruction& a) {
        Engine::Debug::Log("[Audio] " + a.Operation + (a.Key.empty() ? "" : " " + a.Key) +
                           (a.Detail.empty() ? "" : " (" + a.Detail + ")"));
    });

    // The debug console's flow jump puts the story at its last node; the player continues there
    // and the flow itself ends the story (its ending transfer, then the game's end).
    auto armed = [] {
        UI::HomeDisplay* display = Home() ? Home()->Display() : nullptr;
        return display && display->m_startBtn && display->m_startBtn->gameObject()->activeInHierarchy();
    };
    RunUntil(armed, 8.0f, frame);
    if (Stopped()) return finish(0);
    const std::string last = LastFlowNode();
    if (last.empty()) return fail("the branch has no flow nodes");
    Say("Console TargetGameFlowIdManual = " + last);
    DebugTools::DebugConsoleOptions::I().SetTargetGameFlowIdManual(last);
    // The debug start enters the chapter at the stored node, as the flow panel's choice does.
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    if (!game || !game->Debugger || !Main::IsAwakened())
        return fail("no debugger setting to start the flow with");
    Say("Debug game start at " + last);
    Main::I()->TriggerDebugGameStart(*game->Debugger);
    Say("The story ends: the game is over");
    RunUntil([] { return Credit() != nullptr; }, 60.0f, frame);
    if (Stopped()) return finish(0);
    if (!Credit()) return fail("the credits did not start");
    // The player asks to skip once the skip control has faded in, then thinks better of it.
    auto rolling = [] { return Credit() && Credit()->m_isRolling; };
    if (RunUntil(rolling, 60.0f, frame)) {
        RunUntil([] { return false; }, 1.5f, frame);
        if (Stopped()) return finish(0);
        if (UI::CreditHandler* credit = Credit()) {
            Engine::CanvasGroup* skip = credit->m_skip.get();
            Engine::Button* button = skip ? skip->gameObject()->GetComponent<Engine::Button>() : nullptr;
            if (button) {
                Say("Tap: skip");
                button->Press();
            }
        }
        RunUntil([] { return false; }, 1.0f, frame);
        if (Stopped()) return finish(0);
        Say("Key: back");
        Engine::Keyboard::Press(Engine::KeyCode::Escape);
    }
    auto home = [] { return !Credit() && AtHome(); };
    if (!RunUntil(home, 120.0f, frame)) return fail("the credits did not end at home");
    Say("Home again");
    return finish(0);
}

}  // namespace Tarn::App
