// One frame of the demo chapter in the Hall, waiting at the letter's choice, while the letter's
// first voice line plays with its baked mouth (the voice channel's track mixed into the output, the
// lip-sync player's frame, the broadcaster and the portrait's mouth following it), against the same
// frame with the voice channel idle (the baseline, timed in the same run in alternating batches:
// x_base against a limit of 1.3). The line starts again whenever it has ended, once per batch at
// most. The counter reports the heap allocations the line adds per frame while it plays, which
// must stay at zero.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "audio/VixLipSyncBroadcaster.h"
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
#include "game/Languages/LanguageManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/Talk/TalkChoice.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/UpdateManager.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kLine = "Talk/Ch1/Intro/Line1";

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

Tarn::Languages::VoiceHandler& Voice() {
    return Tarn::Languages::LanguageManager::I()->Voice();
}

bool Speaking() {
    return Voice().IsPlaying() || Vix::VixLipSyncBroadcaster::I()->Player()->IsPlaying();
}

// The line starts again when it has ended; the channel falls idle for the baseline.
void Speak() {
    if (Speaking()) return;
    Voice().Play(kLine, nullptr);
    Engine::World::Get().Tick(kFrame);
}
void Silence() {
    if (!Speaking()) return;
    Voice().Stop();
    Engine::World::Get().RunFor(0.6f, kFrame);  // past the stop's fade
}

void BM_HallFrameWithAVoiceLineAndItsMouth(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    if (!EnterTheHall()) {
        state.SkipWithError("the demo chapter did not reach the letter's choice");
        return;
    }
    auto& world = Engine::World::Get();
    // Allocations the line adds: frames while it plays (its start and end aside) against as many
    // idle frames. The Hall's own frame is not free of them.
    auto count = [&world](int frames) {
        const long before = g_allocations.load();
        for (int i = 0; i < frames; ++i) world.Tick(kFrame);
        return g_allocations.load() - before;
    };
    Silence();
    const long idleAllocations = count(150);
    Speak();
    world.RunFor(0.2f, kFrame);
    const long lineAllocations = count(150);
    state.counters["allocs/frame"] = static_cast<double>(lineAllocations - idleAllocations) / 150;
    for (auto _ : state) {
        if (!Speaking()) {
            state.PauseTiming();
            Speak();
            state.ResumeTiming();
        }
        world.Tick(kFrame);
    }
    auto speaking = [&world] {
        Speak();
        world.Tick(kFrame);
    };
    auto idle = [&world] {
        Silence();
        world.Tick(kFrame);
    };
    Bench::ReportTimeRatio(state, Bench::Measure(speaking, idle), 1.3);
    world.Shutdown();
}
BENCHMARK(BM_HallFrameWithAVoiceLineAndItsMouth)->Iterations(3000);

}  // namespace
