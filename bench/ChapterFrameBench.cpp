// One frame of the demo chapter loaded in the Hall, waiting at the letter's choice (the input rig,
// the camera controller, idle views and transitions, the back stack, the gamepad broadcaster, the
// close-up watch and every manager at work), against an empty frame of the same loop (the limit,
// as the frame-loop benchmark measures it). The two cannot share a world, so the empty frame is
// timed first, in the same process, on the same clock. The counter reports heap allocations per
// chapter frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/Settings/StartupSettings.h"
#include "game/Talk/TalkChoice.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/UpdateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Tarn::UI::HomeController* Home() {
    Tarn::UI::OutgameUI* outgame = Tarn::UI::UIManager::I()->Outgame();
    return outgame ? outgame->Home() : nullptr;
}

bool ChoiceShown() {
    for (Tarn::TalkChoice* choice : Engine::FindObjectsOfType<Tarn::TalkChoice>(true))
        if (choice->gameObject()->activeInHierarchy()) return true;
    return false;
}

template <class F>
bool RunUntil(F done, float seconds) {
    for (float t = 0; t < seconds && !done(); t += kFrame) Engine::World::Get().Tick(kFrame);
    return done();
}

// The player's road into the chapter: the start-up to the home screen, the pre-screen, "New game",
// the letter's two lines, until the choice waits for an answer.
bool EnterTheHall() {
    Engine::Debug::SetEcho(false);
    Engine::Application::SetIsDebugBuild(true);
    static const std::filesystem::path data = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return std::filesystem::path();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(data, ignored);
        });
        return std::filesystem::path(pattern);
    }();
    Engine::FileSystem::SetPersistentDataPath(data);
    Tarn::UpdateManager::I();
    if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo") ||
        !Tarn::Settings::LoadStartupSettings())
        return false;
    Engine::SceneManager::LoadScene("_Main");
    if (!Home()) return false;
    Engine::World::Get().Tick(kFrame);
    Home()->m_preScreen->Press();
    if (!RunUntil([] { return Home() && Home()->IsMenuShown(); }, 1)) return false;
    Home()->m_newGame->Press();
    if (!RunUntil(ChoiceShown, 30)) return false;
    Engine::World::Get().RunFor(1, kFrame);  // the camera has turned to the letter
    return true;
}

void BM_ChapterFrameInTheHall(benchmark::State& state) {
    auto& world = Engine::World::Get();
    Engine::Debug::SetEcho(false);
    // The limit first, while the world is still empty.
    world.Reset();
    auto empty = [&world] { world.Tick(kFrame); };
    Bench::Paired limit = Bench::Measure(empty, empty);
    if (!EnterTheHall()) {
        state.SkipWithError("the demo chapter did not reach the letter's choice");
        return;
    }
    auto frame = [&world] { world.Tick(kFrame); };
    const long before = g_allocations.load();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    Bench::Paired chapter = Bench::Measure(frame, frame);
    state.counters["frame_us"] = chapter.subjectSeconds * 1e6;
    state.counters["empty_us"] = limit.subjectSeconds * 1e6;
    state.counters["x_base"] = limit.subjectSeconds > 0 ? chapter.subjectSeconds / limit.subjectSeconds : 0;
    world.Shutdown();
}
BENCHMARK(BM_ChapterFrameInTheHall)->Iterations(3000);

}  // namespace
