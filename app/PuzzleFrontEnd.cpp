#include "app/PuzzleFrontEnd.h"

#include <cstdio>
#include <optional>
#include <string>

#include "app/BootRun.h"
#include "app/FrameShots.h"
#include "app/InputFrontEnd.h"
#include "app/RunSetup.h"
#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Debug/TestPuzzleFlow.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/ItemStorageController.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::App {

namespace {

// Shows the backpack bar when a puzzle gives an item, as the flow shows it when a panorama is
// entered, so a puzzle played alone can take items from it.
class BarShower {
public:
    explicit BarShower(Items::ItemStorageController* bar) : m_bar(bar) {
        Utilities::DomainEvents::Register<&BarShower::On>(this);
    }
    ~BarShower() { Utilities::DomainEvents::Unregister<&BarShower::On>(this); }
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void On(const Items::AddItemEvent&) {
        if (Items::ItemStorageController* bar = m_bar.get()) bar->Show();
    }
    Engine::Ref<Items::ItemStorageController> m_bar;
    Engine::Lifetime m_life;
};

DebugTools::TestPuzzleFlow* FindTestFlow() {
    for (Engine::GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
        if (auto* flow = root->GetComponentInChildren<DebugTools::TestPuzzleFlow>(true)) return flow;
    return nullptr;
}

int Play(const Options& run, Engine::InputScript* script) {
    if (!Engine::SceneManager::HasScene("PuzzleTest")) {
        std::fprintf(stderr, "tarn: the content pack has no PuzzleTest scene\n");
        return 1;
    }
    auto& world = Engine::World::Get();
    // The game's own start-up to the home screen first: the input, the views, the flags, the
    // sounds, the achievements and the language choice are the release game's.
    if (!StartOnMain(run.content, FrameStep(run))) return Engine::Application::quitRequested() ? 0 : 1;
    Transcript transcript;
    // The puzzle test scene takes the place of _Main's rooms; its flow sets views and puzzles up
    // without the game flow, on the in-game root the puzzle's back button and texts show on.
    LeaveHomeForIngame();
    Engine::SceneManager::LoadScene("PuzzleTest");
    DebugTools::TestPuzzleFlow* flow = FindTestFlow();
    if (!flow) {
        std::fprintf(stderr, "tarn: the PuzzleTest scene has no TestPuzzleFlow\n");
        return 1;
    }
    // The scene's key is the one asked for; its Start, before the next frame, enters it.
    flow->puzzleKey = run.puzzle;
    // The test flow has put every puzzle back to Before; it is entered as the flow reaching it
    // would enter it, playable.
    Puzzles::PuzzleManager::I()->CurrentPuzzle(run.puzzle);
    // With --item-bar, puzzles that take an item find the backpack bar ready, as the flow's start
    // leaves it.
    Items::ItemStorageController* bar = run.itemBar ? UI::UIManager::I()->ItemStorage() : nullptr;
    if (bar) {
        bar->Init();
        bar->AllowShow(true);
    }
    BarShower barShower(bar);
    transcript.Print("Puzzle test " + run.puzzle);
    if (script) {
        script->frameTime = FrameStep(run);
        script->Locate = LocateOnScreen;
        script->Printed = [&transcript](std::string_view text) { return transcript.Printed(text); };
    }
    // A script's shots go into the frames folder, as in the other runs.
    std::optional<FrameShots> shots;
    if (script && !run.framesDir.empty()) {
        shots.emplace(run.framesDir);
        script->Shot = [&shots](std::string_view name) { shots->Shot(name); };
    }
    const float end = Engine::Time::unscaledTime() + run.seconds;
    while ((script && !script->Done()) || Engine::Time::unscaledTime() < end) {
        if (script) script->Step();
        if (script && script->Failed()) break;
        if (Engine::Application::quitRequested()) break;  // the window was closed, or --frames
        world.Tick(FrameStep(run));
        transcript.Watch();
    }
    transcript.Finish();
    if (script && script->Failed()) {
        std::fprintf(stderr, "tarn: %s: %s\n", run.script.string().c_str(), script->Error().c_str());
        return 1;
    }
    const std::string key = Puzzles::PuzzleManager::I()->runningPuzzleKey();
    transcript.Print("Done; " + (key.empty() ? std::string("no puzzle running") : "running " + key) + ".");
    return 0;
}

}  // namespace

int RunPuzzle(const Options& run) {
    std::optional<Engine::InputScript> script;
    if (!LoadRunScript(run, script)) return 2;
    if (!PrepareRun(run.content)) return 1;
    FrameLimit limit(run);
    const int rc = Play(run, script ? &*script : nullptr);
    Engine::World::Get().Shutdown();
    return rc;
}

}  // namespace Tarn::App
