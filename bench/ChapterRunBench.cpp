// The whole demo chapter (content/demo/scripts/chapter1.txt) played headless by the scripted front
// end as fast as the loop goes: game time advances by the frame time, never by the clock. Each run
// reports the frames per second it reached and its time per frame as a share of the 30 fps budget
// ("x_budget", 1 = the whole budget; "x_budget_cpu" in CPU time), for game logic alone and with
// every frame rendered, and the process's peak resident memory. The run's start-up (mounting the
// pack, the home screen) counts in its time. Each repetition plays the chapter afresh, on a fresh data
// folder; the transcript goes to /dev/null.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/RenderPipeline.h"

namespace {

constexpr double kBudgetSeconds = 1.0 / 30.0;

// Standard output and error sent to /dev/null while it lives.
class Silenced {
public:
    Silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        m_out = dup(1);
        m_err = dup(2);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        close(null);
    }
    ~Silenced() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_out, 1);
        dup2(m_err, 2);
        close(m_out);
        close(m_err);
    }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    int m_out = -1, m_err = -1;
};

struct Played {
    int rc = 1;
    long frames = 0;
    double seconds = 0, cpuSeconds = 0;
};

Played PlayChapter(bool renderEveryFrame) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarn-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    const std::filesystem::path data = pattern;
    auto& world = Engine::World::Get();
    world.Reset();
    Engine::Application::SetIsDebugBuild(true);
    Engine::FileSystem::SetPersistentDataPath(data);
    Engine::RenderPipeline::SetRenderEveryFrame(renderEveryFrame);
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/chapter1.txt";
    Played played;
    world.AddHook(Engine::FramePhase::EndOfFrame, [&played] { ++played.frames; });
    {
        Silenced quiet;
        const auto t0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        played.rc = Tarn::App::RunInputScript(options);
        played.cpuSeconds = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        played.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    Engine::RenderPipeline::SetRenderEveryFrame(false);
    world.Reset();
    std::error_code ignored;
    std::filesystem::remove_all(data, ignored);
    return played;
}

void Report(benchmark::State& state, const Played& p) {
    const double frameSeconds = p.frames > 0 ? p.seconds / static_cast<double>(p.frames) : 0;
    state.counters["frames"] = static_cast<double>(p.frames);
    state.counters["fps"] = frameSeconds > 0 ? 1.0 / frameSeconds : 0;
    state.counters["x_budget"] = frameSeconds / kBudgetSeconds;
    state.counters["met"] = frameSeconds <= kBudgetSeconds ? 1 : 0;
    // The same in CPU time: on a loaded machine the wall clock also counts other programs' turns.
    const double cpuFrame = p.frames > 0 ? p.cpuSeconds / static_cast<double>(p.frames) : 0;
    state.counters["x_budget_cpu"] = cpuFrame / kBudgetSeconds;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void RunChapter(benchmark::State& state, bool renderEveryFrame) {
    Played last;
    for (auto _ : state) {
        last = PlayChapter(renderEveryFrame);
        if (last.rc != 0) {
            state.SkipWithError("the chapter script did not play to its end");
            return;
        }
    }
    Report(state, last);
}

void BM_ChapterRunLogic(benchmark::State& state) {
    RunChapter(state, false);
}
void BM_ChapterRunRendered(benchmark::State& state) {
    RunChapter(state, true);
}
BENCHMARK(BM_ChapterRunLogic)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChapterRunRendered)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
