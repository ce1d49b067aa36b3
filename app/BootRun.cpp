/*
 * Starts the game through the Boot scene and, for the boot run, plays it into a new game. RunBoot
 * attaches its log, audio and flow printers, StartShell installs the publisher services and loads
 * Boot, and PlayNewGame then drives the frames and presses the buttons. Waiting is done by
 * polling: a condition is tested between ticks until it holds, the game time runs out or the
 * application is asked to quit. StartOnMain is the shorter route for other runs and stops once the
 * home screen exists.
 */
#include "app/BootRun.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "app/FlowOpening.h"
#include "app/RunSetup.h"
#include "app/TextPrinter.h"
#include "audio/VixAudioManager.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/remote/DocumentRemoteConfig.h"
#include "engine/scene/Scene.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "services/Shell/PublisherServices.h"

namespace Tarn::App {

namespace {

using Utilities::DomainEvents;

// What the boot run shows of the log: the start-up's steps, the home screen, the way home and
// what the flow does.
bool IsBootLine(std::string_view line) {
    for (std::string_view prefix :
         {"[MainSceneLoader]", "[Main]", "[Start-up]", "[Home]", "[OutgameUI]", "[CommonUI]", "[Opening]",
          "[Flow]", "[Talk]", "[Transfer]", "[LetterBox]", "[ItemStorage]", "[Items]", "[Audio]", "GoHome",
          "遊戲結束", "不是從Main", "# 資源管理"})
        if (line.starts_with(prefix)) return true;
    // Publisher lines pass too; their prefixes are kept in that one function, which other runs can
    // share.
    return IsPublisherLine(line);
}

// Every flow message the bus carries, as the dispatcher receives it.
class FlowPrinter {
public:
    // Registration hands this object to the bus, which is why the destructor unregisters it and
    // copying is deleted.
    FlowPrinter() { DomainEvents::Register<&FlowPrinter::OnAction>(this); }
    ~FlowPrinter() { DomainEvents::Unregister<&FlowPrinter::OnAction>(this); }
    FlowPrinter(const FlowPrinter&) = delete;
    FlowPrinter& operator=(const FlowPrinter&) = delete;
    const Engine::Lifetime& GetLifetime() const { return m_life; }

    void OnAction(const std::shared_ptr<Common::ActionEvent>& m) {
        std::string line = Engine::Format("[Flow] {0} {1} {2}", Engine::EnumToString(m->Type),
                                          Engine::EnumToString(m->State), m->Value);
        if (!m->PrevNP.empty()) line += " (from " + m->PrevNP + ")";
        std::printf("[%6.2f] %s\n", Engine::Time::time(), line.c_str());
    }

private:
    Engine::Lifetime m_life;
};

// Null as long as there is no outgame root. A caller either checks the result or has already
// waited for the home screen.
UI::HomeController* Home() {
    UI::OutgameUI* outgame = UI::UIManager::I()->Outgame();
    return outgame ? outgame->Home() : nullptr;
}

// Runs frames until the condition holds, the time is up or the run is to end (--frames); true
// when it held.
template <class F>
bool RunUntil(F done, float seconds, float frameTime) {
    auto& world = Engine::World::Get();
    // The condition is tested before the first tick, so one that already holds costs no frame. It
    // is asked once more at the end, so it must bear being repeated. With a frameTime of 0.5 and 4
    // seconds at most 8 ticks run; the limit works only with a frameTime above zero.
    for (float t = 0; t < seconds && !done() && !Engine::Application::quitRequested(); t += frameTime)
        world.Tick(frameTime);
    return done();
}

// The player's part of the boot run: a tap on the title, then "New game", then the chapter entry
// for the asked time. 0 also when --frames ends it early; 1, with the reason printed, on a fault.
int PlayNewGame(const Options& options) {
    auto& world = Engine::World::Get();
    const float frame = options.frameTime;
    auto stopped = [] { return Engine::Application::quitRequested(); };
    // At home once the pre-screen waits for its tap (after the opening, when the logo is on).
    auto atHome = [] {
        UI::HomeController* home = Home();
        UI::HomeDisplay* display = home ? home->Display() : nullptr;
        // The button may exist before it is shown, so being active in the hierarchy is what
        // counts.
        return display && display->m_startBtn && display->m_startBtn->gameObject()->activeInHierarchy();
    };
    if (!RunUntil(atHome, kShellToHomeSeconds, frame)) {
        // RunUntil also returns false on a quit, which is a normal end here and not a fault.
        if (stopped()) return 0;
        std::fprintf(stderr, "tarn: the start-up did not reach the home screen\n");
        return 1;
    }
    world.Tick(frame);
    if (stopped()) return 0;
    std::printf("[%6.2f] Tap: pre-screen\n", Engine::Time::time());
    Home()->Display()->m_startBtn->Press();
    // Home() is looked up afresh on each test, and a missing home screen simply counts as no menu
    // yet.
    auto menu = [] { return Home() && Home()->IsMenuShown(); };
    if (!RunUntil(menu, 4.0f, frame)) {
        if (stopped()) return 0;
        std::fprintf(stderr, "tarn: the home menu did not open\n");
        return 1;
    }
    std::printf("[%6.2f] Tap: New game\n", Engine::Time::time());
    // The home's white fade comes first; the chapter entry takes 2.5 s after its panorama has
    // loaded; with --frames the limit ends the run instead.
    const float fade = Home()->Display()->m_enterGameDelay;
    Home()->Display()->m_newGame->Press();
    // With 2 seconds asked and a fade of 1 the run lasts 4 + 1 = 5 s; with 10 asked it lasts 11 s.
    // Infinity leaves the quit request as the way out of the loop.
    const float end =
        options.frames ? std::numeric_limits<float>::infinity() : std::max(options.seconds, 4.0f) + fade;
    TextPrinter texts(
        [](const std::string& line) { std::printf("[%6.2f] %s\n", Engine::Time::time(), line.c_str()); });
    for (float t = 0; t < end && !stopped(); t += frame) {
        world.Tick(frame);
        // Read after the tick, so the printer sees the texts as this frame left them.
        texts.Watch();
    }
    return 0;
}

}  // namespace

// Asks static state and does not go through I(), so the question can be put before the manager
// exists.
bool GameStarted() {
    return UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed();
}

bool IsPublisherLine(std::string_view line) {
    for (std::string_view prefix : {"[Controller]", "[Publisher]", "[RateMe]", "[BugReport]"})
        if (line.starts_with(prefix)) return true;
    return false;
}

bool StartShell(const std::filesystem::path& content) {
    if (!Engine::SceneManager::HasScene("Boot")) {
        std::fprintf(stderr, "tarn: the content pack has no Boot scene\n");
        return false;
    }
    QuayDemo::PublisherServices::Install();
    // With an error code the file test answers false instead of throwing, and the current
    // configuration then stays as it was.
    std::error_code ec;
    const std::filesystem::path document = content / "remote/ShellConfig.json";
    if (std::filesystem::is_regular_file(document, ec))
        Engine::ShellRemoteConfig::SetCurrent(Engine::DocumentRemoteConfig::FromFile(document));
    // Loaded last, so the services and the configuration are in place before the scene is.
    Engine::SceneManager::LoadScene("Boot");
    return true;
}

bool StartOnMain(const std::filesystem::path& content, float frameTime) {
    if (!StartShell(content)) return false;
    // The order matters: Home() goes through UIManager::I(), so it is called only once the manager
    // is known to be up.
    auto atHome = [] { return GameStarted() && Home() != nullptr; };
    auto& world = Engine::World::Get();
    for (float t = 0; !atHome() && t < kShellToHomeSeconds && !Engine::Application::quitRequested();
         t += frameTime)
        world.Tick(frameTime);
    // The loop can end in three ways, so the condition is asked again. A quit returns false
    // without a message, and the caller tells it from a fault by quitRequested.
    if (atHome()) return true;
    if (!Engine::Application::quitRequested())
        std::fprintf(stderr, "tarn: the start-up did not reach the home screen\n");
    return false;
}

void LeaveHomeForIngame() {
    UI::UIManager* ui = UI::UIManager::I();
    // The back entries go first, while the home screen they belong to is still loaded.
    Inputs::BackManager::I()->Clear();
    ui->UnloadAsset(UI::UIType::Outgame);
    ui->LoadIngame({});
    ui->SetCurrent(UI::UIType::Ingame);
}

int RunBoot(const Options& options) {
    if (!PrepareRun(options.content)) return 1;
    auto& world = Engine::World::Get();
    // Attached before StartShell, so the first lines of the start-up are echoed as well.
    const int echo = Engine::Debug::AddListener([](const Engine::LogEntry& e) {
        if (IsBootLine(e.message)) std::printf("[%6.2f] %s\n", Engine::Time::time(), e.message.c_str());
    });
    // Audio goes into the log rather than straight to the console, and its prefix lets it through
    // IsBootLine. Operation Play, key Door and detail loop give "[Audio] Play Door (loop)"; empty
    // parts are left out.
    Vix::VixAudioManager::SetListener([](const Vix::AudioInstruction& a) {
        Engine::Debug::Log("[Audio] " + a.Operation + (a.Key.empty() ? "" : " " + a.Key) +
                           (a.Detail.empty() ? "" : " (" + a.Detail + ")"));
    });
    FlowPrinter flow;
    FrameLimit limit(options);
    if (!StartShell(options.content)) return 1;
    if (const int rc = PlayNewGame(options)) return rc;
    // A run ended early can arrive here without Main, so both static checks come before I().
    if (GameFlowController* controller =
            Main::IsAwakened() && !Main::IsDestroyed() ? Main::I()->Controller() : nullptr)
        if (controller->GameFlow()) std::printf("%s\n", DescribeFlowOpening(*controller->GameFlow()).c_str());
    std::printf("%s\n", Engine::Format("Ran {0} frames ({1:F2} s of game time).", Engine::Time::frameCount(),
                                       Engine::Time::time())
                            .c_str());
    // Removed before the shutdown, so this listener does not echo what the world logs while
    // closing.
    Engine::Debug::RemoveListener(echo);
    world.Shutdown();
    return 0;
}

}  // namespace Tarn::App
