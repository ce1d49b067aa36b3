// One frame of a playing cinema with 200 timed items registered (50 each of texts, dynamic texts,
// audio events and sounds, all due near the clip's end, so every frame tests all of them and
// none fires), against a plain loop comparing 200 thresholds with the sampled clock. x_base is
// the whole frame (the world's tick with the video clock sampled once and passed to every item)
// over that loop; x_tick is the frame over an empty tick plus the loop, the items' own cost.
// The limit of x_base is 100 (about 36 here); heap allocations per frame must stay at zero.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/VixAudios/CinemaAudioEvent.h"

namespace {

using namespace Tarn;
using namespace Tarn::Cinemas;

constexpr int kItemsPerKind = 50;
constexpr float kFrame = 1.0f / 60.0f;

// The sampled clock and the thresholds of the plain loop.
volatile double g_clock = 0;
int g_due = 0;

Cinemas::CinemaManager* PlayCinema(Engine::VideoPlayer*& player) {
    Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
    auto* settings = Settings::SettingManager::I();
    settings->SetCurrent(Branchs::Branch::Production);
    settings->LoadBranchInfo(Branchs::Branch::Production, true);
    auto table = std::make_shared<CinemaSetting>();
    settings->Branch()->Cinema = table;
    CinemaInfo& row = table->Groups.emplace_back().Infos.emplace_back();
    table->Groups[0].Group = "B";
    row.Target = "Many";
    row.Path = "Videos/Ch1/Open";
    for (int i = 0; i < kItemsPerKind; ++i) {
        const float at = 9.0f + 0.001f * static_cast<float>(i);
        row.StaticOS.push_back({at, "OS/Bench/" + std::to_string(i)});
        DynamicTextInfo text;
        text.Delay = at;
        row.DynamicOS.push_back(text);
        row.AudioEvents.push_back(
            std::make_shared<Utilities::CinemaAudioEvent>("Bench/" + std::to_string(i), at));
        row.Sounds.push_back({at, "SFX/Bench/" + std::to_string(i)});
    }
    table->SyncData();

    auto* root = Engine::GameObject::Create("Cinema");
    root->SetActive(false);
    auto* manager = root->AddComponent<CinemaManager>();
    player = root->AddComponent<Engine::VideoPlayer>();
    auto* canvasGo = Engine::GameObject::Create("Canvas");
    canvasGo->transform()->SetParent(root->transform());
    auto* canvas = canvasGo->AddComponent<Engine::Canvas>();
    auto* screen = Engine::GameObject::Create("Screen");
    screen->transform()->SetParent(canvasGo->transform());
    auto* rawImage = screen->AddComponent<Engine::RawImage>();
    Engine::FieldRef<Engine::Ref<Engine::VideoPlayer>>(*manager, "m_videoPlayer") = player;
    Engine::FieldRef<Engine::Ref<Engine::Canvas>>(*manager, "m_canvas") = canvas;
    Engine::FieldRef<Engine::Ref<Engine::RawImage>>(*manager, "m_rawImage") = rawImage;
    root->SetActive(true);
    Engine::World::Get().Tick(kFrame);
    manager->Play("Cinema/B/Many", 0, nullptr);
    for (int i = 0; i < 20 && !player->isPlaying(); ++i) Engine::World::Get().Tick(kFrame);
    // The clip creeps on: millions of frames before the first item is due.
    player->SetPlaybackSpeed(1e-6f);
    Engine::World::Get().Tick(kFrame);
    return manager;
}

void BM_CinemaFrame(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    // One cinema for every run of this function (the manager is a scene singleton).
    static Engine::VideoPlayer* player = nullptr;
    if (!player) PlayCinema(player);
    if (!player->isPlaying()) {
        state.SkipWithError("the cinema did not start");
        return;
    }
    std::vector<double> thresholds;
    for (int i = 0; i < 4 * kItemsPerKind; ++i) thresholds.push_back(9.0 + 0.001 * (i % kItemsPerKind));
    auto tick = [] { Engine::World::Get().Tick(kFrame); };
    auto loop = [&] {
        const double t = g_clock;
        for (double threshold : thresholds)
            if (t >= threshold) ++g_due;
        benchmark::DoNotOptimize(g_due);
    };

    const long before = g_allocations.load();
    long frames = 0;
    for (auto _ : state) {
        tick();
        ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
    Bench::ReportTimeRatio(state, Bench::Measure(tick, loop), 100);
    state.counters["x_tick"] = Bench::Measure(tick, [&] {
                                   Engine::World::Get().Tick(0);
                                   loop();
                               }).Ratio();
    state.counters["video_s"] = player->time();
}
BENCHMARK(BM_CinemaFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
