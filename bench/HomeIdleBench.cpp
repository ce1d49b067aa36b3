// One idle frame of the home menu on the demo pack (the menu entered, nothing pressed), against
// the same frame with the out-game root inactive: the menu's own share of an idle frame. Expected
// within 1.1x and without allocations.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

Tarn::UI::HomeController* Home() {
    Tarn::UI::OutgameUI* outgame = Tarn::UI::UIManager::I()->Outgame();
    return outgame ? outgame->Home() : nullptr;
}

// The game booted to its home menu, the start tap given and the menu's entry over.
bool BootToMenu(const std::filesystem::path& data) {
    Engine::Debug::SetEcho(false);
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::FileSystem::SetPersistentDataPath(data);
    if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo")) return false;
    if (!Tarn::Settings::LoadStartupSettings()) return false;
    Engine::SceneManager::LoadScene("Game");
    for (int i = 0; i < 600 && !(Home() && Home()->Display() && Home()->Display()->m_startBtn &&
                                 Home()->Display()->m_startBtn->gameObject()->activeInHierarchy());
         ++i)
        world.Tick(kFrame);
    if (!Home()) return false;
    Home()->Display()->m_startBtn->Press();
    for (int i = 0; i < 600 && !Home()->IsMenuShown(); ++i) world.Tick(kFrame);
    world.RunFor(2.0f, kFrame);  // the last slides and fades settle
    return Home()->IsMenuShown();
}

void BM_HomeIdleFrame(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarn-home-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()) || !BootToMenu(pattern)) {
        state.SkipWithError("the home menu did not come up");
        return;
    }
    auto& world = Engine::World::Get();
    Engine::GameObject* root = Tarn::UI::UIManager::I()->Outgame()->gameObject();
    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        world.Tick(kFrame);
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    // The same count without the root: what the rest of the idle frame allocates.
    root->SetActive(false);
    world.Tick(kFrame);
    const long quietBefore = g_allocations.load();
    for (long i = 0; i < frames; ++i) world.Tick(kFrame);
    state.counters["allocs/frame_base"] =
        static_cast<double>(g_allocations.load() - quietBefore) / static_cast<double>(frames);
    root->SetActive(true);
    world.Tick(kFrame);

    // Each batch switches the root to its side first. The switch is no part of an idle frame:
    // batches of 20 ms keep it under half a percent of a batch.
    auto frameWith = [&](bool active) {
        if (root->activeSelf() != active) root->SetActive(active);
        world.Tick(kFrame);
    };
    const Bench::Paired p = Bench::Measure([&] { frameWith(true); }, [&] { frameWith(false); }, 9, 2e-2);
    state.counters["us_subject"] = p.subjectSeconds * 1e6;
    state.counters["us_base"] = p.baselineSeconds * 1e6;
    Bench::ReportTimeRatio(state, p, 1.1);
    root->SetActive(true);
    world.Reset();
    Engine::ContentPack::Unmount();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(BM_HomeIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
