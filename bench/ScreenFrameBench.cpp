// Drawing a whole 1920 x 1080 frame of the demo chapter as the player sees it, at two moments the
// chapter's script reaches: the Study with the HUD and the item bar open, and the opening cinema
// with its subtitles and letter box. Against two baselines measured in the same process:
// x_write, the memory limit of any frame (every pixel of a 1920 x 1080 RGBA frame written once),
// and x_remap, the panorama remap alone (the sky of the same camera into the same frame). The
// counter allocs reports heap allocations per frame drawn (a steady frame should make none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "bench/AllocationCounter.h"
#include "bench/ChapterScript.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/PanoramaSampler.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Screen.h"

namespace {
using namespace Engine;

// Every pixel of a frame written once, through an opaque value so the loop stays a loop.
struct FrameWrite {
    std::vector<uint32_t> pixels;
    uint32_t key = 0x11223344u;
    explicit FrameWrite(size_t n) : pixels(n) { benchmark::DoNotOptimize(key); }
    void operator()() {
        const uint32_t k = key;
        for (uint32_t& p : pixels) p = k;
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
};

// The camera drawing the sky: the deepest active one clearing to it.
Camera* SkyCamera() {
    Camera* best = nullptr;
    for (Camera* c : Camera::allCameras())
        if (c->isActiveAndEnabled() && c->clearFlags() == CameraClearFlags::Skybox &&
            (!best || c->depth() > best->depth()))
            best = c;
    return best;
}

std::shared_ptr<Texture> SkyPicture(const Camera& camera) {
    if (const Skybox* s = camera.GetComponent<Skybox>())
        if (s->enabled() && s->material()) return s->material()->mainTexture();
    return RenderSettings::skybox() ? RenderSettings::skybox()->mainTexture() : nullptr;
}

// One moment's frame: milliseconds, allocations per frame and the two ratios.
struct Moment {
    double ms = 0, allocs = 0, xWrite = 0, xRemap = 0;
    bool measured = false;
};

Moment MeasureFrame() {
    Moment m;
    Camera* camera = SkyCamera();
    std::shared_ptr<Texture> sky = camera ? SkyPicture(*camera) : nullptr;
    if (!camera || !sky) return m;
    auto frame = [] { RenderPipeline::RenderFrame(); };
    frame();  // caches (glyphs, blurred copies) warmed
    constexpr int kFrames = 10;
    const long before = g_allocations.load();
    for (int i = 0; i < kFrames; ++i) frame();
    m.allocs = static_cast<double>(g_allocations.load() - before) / kFrames;
    FrameWrite write(static_cast<size_t>(Screen::width()) * Screen::height());
    const Bench::Paired w = Bench::Measure(frame, write, 5);
    m.ms = w.subjectSeconds * 1e3;
    m.xWrite = w.Ratio();
    PixelBuffer target(Screen::width(), Screen::height(), PixelLayout::RGBA8);
    const PanoramaView view = SoftwareRenderer::ViewOf(*camera);
    auto remap = [&] {
        PanoramaSampler::Draw(*sky, view, target, {0, 0, target.width(), target.height()});
        benchmark::ClobberMemory();
    };
    m.xRemap = Bench::Measure(frame, remap, 5).Ratio();
    m.measured = true;
    return m;
}

// The chapter plays once (a second play in one process is not supported); the loop times the
// Study's frame, and both moments' figures are counters.
void BM_ScreenFrames(benchmark::State& state) {
    const TarnBench::ScratchFolder dir;
    if (!dir) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const Tarn::App::Options options = TarnBench::ChapterUpTo("study_bar", dir);
    Moment study, cinema;
    int rc = 0;
    {
        const TarnBench::Silenced quiet;
        rc = Tarn::App::RunInputScriptThen(options, [&](std::string_view shot) {
            if (shot == "study_bar") {
                for (auto _ : state) RenderPipeline::RenderFrame();
                study = MeasureFrame();
            } else if (shot == "cinema") {
                cinema = MeasureFrame();
            }
        });
    }
    if (rc != 0 || !study.measured || !cinema.measured) {
        state.SkipWithError("the chapter's script did not reach both moments");
        return;
    }
    state.counters["study_x_write"] = study.xWrite;
    state.counters["study_x_remap"] = study.xRemap;
    state.counters["study_allocs"] = study.allocs;
    state.counters["cinema_ms"] = cinema.ms;
    state.counters["cinema_x_write"] = cinema.xWrite;
    state.counters["cinema_x_remap"] = cinema.xRemap;
    state.counters["cinema_allocs"] = cinema.allocs;
}

BENCHMARK(BM_ScreenFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
