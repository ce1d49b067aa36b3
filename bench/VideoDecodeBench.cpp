// One picture of the demo's cinema clip: the player moved on by one picture's time, which decodes
// it, converts it to RGBA at the render texture's 1280x720 and writes it there, against the plain
// copy of one 1280x720 RGBA picture (the least any way of putting a new picture there costs).
// x_base is that ratio; the limit of 60 leaves room for a shared machine (about 15 here).
// allocs/frame counts the game's own heap allocations per picture (the codec's buffers come from
// its pools).
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoPlayer.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

Engine::VideoPlayer* MakePlayer() {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/videos/Ch1_Open.webm", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    auto* player = Engine::GameObject::Create("Video")->AddComponent<Engine::VideoPlayer>();
    player->SetTargetTexture(
        std::make_shared<Engine::RenderTexture>(kWidth, kHeight, 0, Engine::RenderTextureFormat::ARGB32));
    player->SetPrepareFrames(0);
    player->SetClip(Engine::VideoClip::Decode(bytes.str(), "videos/Ch1_Open.webm"));
    player->Play();
    return player;
}

void BM_VideoPicture(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    static Engine::VideoPlayer* player = MakePlayer();
    if (!player->clip() || !player->clip()->hasPictures()) {
        state.SkipWithError("the demo clip did not read");
        return;
    }
    const float step = static_cast<float>(1.0 / player->clip()->frameRate());
    auto picture = [&] {
        if (!player->isPlaying()) player->Play();  // at the end it starts over
        Engine::World::Get().Tick(step);
    };
    std::vector<uint8_t> from(static_cast<size_t>(kWidth) * kHeight * 4, 7), to(from.size());
    auto copy = [&] {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::DoNotOptimize(to.data());
    };

    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        picture();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    Bench::ReportTimeRatio(state, Bench::Measure(picture, copy), 60);
}
BENCHMARK(BM_VideoPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
