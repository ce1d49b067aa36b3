// Whole frames of the demo chapter at the game's screen of 1920 x 1080 at two moments its script
// reaches: camera mode at the window (the panorama, the photography profile's post chain with its
// depth-of-field blur, the dials and the HUD) and the opening cinema (the next picture decoded and
// converted, the subtitles and the letter box). A frame is the world's tick of one 30 fps step
// and the frame drawn, timed one by one in one row band (one core) and in four; the counters are
// the median and the 99th percentile of those frames as shares of the 30 fps budget (1.0 is the
// whole budget), e.g. camera_b1_p99.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "bench/ChapterScript.h"
#include "engine/loop/World.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RowBands.h"

namespace {
using namespace Engine;

constexpr double kBudget = 1.0 / 30.0;
constexpr int kWarmFrames = 10, kFrames = 90;

double Percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const size_t at =
        std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
    return v[at];
}

// Frames of the moment in `bands` row bands: the median and the 99th percentile, in budgets.
void MeasureMoment(const std::string& name, int bands, std::map<std::string, double>& out) {
    RowBands::SetCount(bands);
    auto& world = World::Get();
    auto frame = [&world] {
        world.Tick(static_cast<float>(kBudget));
        RenderPipeline::RenderFrame();
    };
    for (int i = 0; i < kWarmFrames; ++i) frame();
    std::vector<double> seconds;
    seconds.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    const std::string key = name + "_b" + std::to_string(bands);
    out[key + "_p50"] = Percentile(seconds, 0.5) / kBudget;
    out[key + "_p99"] = Percentile(seconds, 0.99) / kBudget;
}

// The chapter plays once (a second play in one process is not supported): the one iteration is
// the run up to camera mode, the counters are both moments' frames.
void BM_CameraModeAndCinema(benchmark::State& state) {
    const TarnBench::ScratchFolder dir;
    if (!dir) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const int bands = RowBands::count();
    const Tarn::App::Options options = TarnBench::ChapterUpTo("camera", dir);
    std::map<std::string, double> counters;
    int rc = 0;
    {
        const TarnBench::Silenced quiet;
        for (auto _ : state) {
            rc = Tarn::App::RunInputScriptThen(options, [&](std::string_view shot) {
                if (shot == "cinema" || shot == "camera") {
                    const std::string name(shot);
                    MeasureMoment(name, 1, counters);
                    MeasureMoment(name, 4, counters);
                    RowBands::SetCount(bands);
                }
            });
        }
    }
    RowBands::SetCount(bands);
    if (rc != 0 || counters.size() != 8) {
        state.SkipWithError("the chapter's script did not reach both moments");
        return;
    }
    for (const auto& [key, value] : counters) state.counters[key] = value;
}

BENCHMARK(BM_CameraModeAndCinema)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
