// The camera-mode post chain on a 1280 x 720 frame (and on the game's 1920 x 1080 screen, in one
// row band or four, with its share of a 30 fps frame: x_30fps, limit 1, met): the long-exposure blend
// (strength 0.99) and the zoom blur (power 10, detail 5) injected before post-processing, then post exposure
// and film grain, against a plain per-pixel copy of a frame of the same size (one read and one write per
// pixel; x_copy), both timed in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RowBands.h"
#include "engine/render/ScriptableRenderer.h"
#include "engine/render/ScriptableRendererData.h"
#include "engine/render/volume/PostEffects.h"
#include "engine/render/volume/Volume.h"
#include "game/PostProcessing/LongExposure.h"
#include "game/PostProcessing/LongExposureRenderFeature.h"
#include "game/PostProcessing/ZoomBlur.h"
#include "game/PostProcessing/ZoomBlurRenderFeature.h"

namespace {
using namespace Engine;

constexpr int kWidth = 1280, kHeight = 720;
int g_width = kWidth, g_height = kHeight;  // the frame the chain is built for

struct CameraChain {
    Camera* camera = nullptr;
    std::shared_ptr<ScriptableRendererData> data;
    CameraChain() {
        World::Get().Reset();
        camera = GameObject::Create("Photography")->AddComponent<Camera>();
        auto target = std::make_shared<RenderTexture>(g_width, g_height);
        PixelBuffer& p = target->pixelBuffer();
        for (int y = 0; y < g_height; ++y) {
            uint8_t* row = p.Row8(y);
            for (int x = 0; x < g_width * 4; ++x) row[x] = static_cast<uint8_t>((x * 7 + y * 3) ^ (x >> 5));
        }
        camera->SetTargetTexture(target);
        camera->SetRenderPostProcessing(true);
        data = std::make_shared<ScriptableRendererData>();
        data->rendererFeatures = {std::make_shared<LongExposureRenderFeature>(),
                                  std::make_shared<ZoomBlurRenderFeature>()};
        camera->SetRendererData(data);
        auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
        volume->profile = std::make_shared<VolumeProfile>();
        volume->profile->Add<ColorAdjustments>()->postExposure.Override(-0.64f);
        volume->profile->Add<FilmGrain>()->intensity.Override(0.0667f);
        ZoomBlur* blur = volume->profile->Add<ZoomBlur>(true);
        blur->focusPower.Override(10);
        blur->focusDetail.Override(5);
        volume->profile->Add<LongExposure>(true)->exposureStrength.Override(0.99f);
        (*this)();            // the first frame of the exposure seeds the history
        World::Get().Tick();  // every later one blends
    }
    void operator()() {
        data->renderer().RenderCamera(*camera, camera->targetTexture());
        benchmark::DoNotOptimize(camera->targetTexture()->pixelBuffer().Row8(0));
        benchmark::ClobberMemory();
    }
};

void BM_CameraPostChain(benchmark::State& state) {
    const int bands = RowBands::count();
    g_height = static_cast<int>(state.range(0));
    g_width = g_height * kWidth / kHeight;
    RowBands::SetCount(static_cast<int>(state.range(1)));
    {
        CameraChain chain;
        for (auto _ : state) chain();
        state.SetItemsProcessed(state.iterations() * g_width * g_height);
        TarnBench::FrameCopy copy(g_width, g_height);
        const Bench::Paired p = Bench::Measure(chain, copy, 5);
        state.counters["x_copy"] = p.Ratio();
        state.counters["x_30fps"] = p.subjectSeconds * 30;
        // The camera-mode goal: the whole chain within a 30 fps frame (limit 1).
        state.counters["limit"] = 1.0;
        state.counters["met"] = p.subjectSeconds * 30 <= 1.0 ? 1 : 0;
    }
    RowBands::SetCount(bands);
}
// Frame height, row bands.
BENCHMARK(BM_CameraPostChain)
    ->ArgNames({"height", "bands"})
    ->Args({720, 1})
    ->Args({720, 4})
    ->Args({1080, 1})
    ->Args({1080, 4})
    ->Unit(benchmark::kMillisecond);

void BM_PlainFrameCopy(benchmark::State& state) {
    TarnBench::FrameCopy copy(kWidth, kHeight);
    for (auto _ : state) copy();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
