// The analytics' share of the frame and of an unlock.
// - A frame of the loop holding the three persistent dictionaries of the analytics, none of them
//   changed, against the same frame without them (x_base, limit 1.05); allocs_per_frame must be
//   0: an unchanged dictionary costs one comparison and writes nothing.
// - Unlock of a key already complete over a 50-row table, with its automatic pass, against a
//   plain loop over the same rows' flags (x_base, limit 3); allocs_per_unlock must be 0.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Analytics/Systems/PersistentDictionary.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"

namespace {

int g_sink = 0;

// A little work per object and frame, standing for the game's own.
struct Ticker : Engine::MonoBehaviour {
    int n = 0;
    void Update() override { g_sink += ++n & 1; }
    static void Reflect(Engine::TypeBuilder<Ticker>&) {}
};
const Engine::AutoRegister<Ticker> kTickerType;

std::filesystem::path Folder() {
    auto folder = std::filesystem::temp_directory_path() / "tarn-bench-dictionaries";
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_FrameWithUnchangedDictionaries(benchmark::State& state) {
    Engine::World& world = Engine::World::Get();
    world.Reset();
    Engine::FileSystem::SetPersistentDataPath(Folder());
    Tarn::Common::FileBaseDeviceCache::Init({Folder(), "Save", true, false});
    for (int i = 0; i < 200; ++i) Engine::GameObject::Create("npc")->AddComponent<Ticker>();
    world.Tick();
    auto baseline = [&] { world.Tick(); };
    auto record = std::make_unique<Tarn::Analytics::PersistentDictionary<std::string, std::string>>("Record");
    auto flows = std::make_unique<Tarn::Analytics::PersistentDictionary<int, float>>("Flows");
    auto puzzles = std::make_unique<Tarn::Analytics::PersistentDictionary<std::string, float>>("Puzzles");
    for (int i = 0; i < 20; ++i) {
        record->Dict().Set("Action" + std::to_string(i), "Action" + std::to_string(i));
        flows->Dict().Set(10101 + i, static_cast<float>(i));
        puzzles->Dict().Set("Puzzle/Ch1/P" + std::to_string(i), static_cast<float>(i));
    }
    world.Tick();  // written once
    auto subject = [&] { world.Tick(); };

    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        for (int i = 0; i < 100; ++i) subject();
        allocations += g_allocations.load() - before;
        frames += 100;
    }
    // The baseline is the same frame with the dictionaries gone. Opening them wrote them back:
    // their flushes to the disk run on the file worker and are let finish first, as they would
    // on a quiet device long before this many frames.
    Engine::AtomicFile::WaitForFlushes();
    Bench::Paired withThem = Bench::Measure(subject, subject);
    record.reset();
    flows.reset();
    puzzles.reset();
    Bench::Paired without = Bench::Measure(baseline, baseline);
    Bench::Paired paired{withThem.subjectSeconds, without.subjectSeconds};
    Bench::ReportTimeRatio(state, paired, 1.05);
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0;
    state.counters["us_frame"] = paired.subjectSeconds * 1e6;
    world.Reset();
}
BENCHMARK(BM_FrameWithUnchangedDictionaries)->Iterations(50);

void BM_UnlockOfACompletedKey(benchmark::State& state) {
    using namespace Mox::Achievement;
    Engine::World& world = Engine::World::Get();
    world.Reset();
    Engine::Debug::SetEcho(false);
    auto setting = std::make_shared<AchievementSetting>();
    for (int i = 0; i < 50; ++i) {
        AchievementInfo info;
        info.Key = "Achievement/Ch" + std::to_string(i / 10 + 1) + "/Row" + std::to_string(i);
        // Every fifth row is automatic on the two rows before it.
        if (i % 5 == 4) {
            info.AutoUnlock = true;
            info.Dependencies = {setting->Infos[i - 1].Key, setting->Infos[i - 2].Key};
        }
        setting->Infos.push_back(info);
    }
    AchievementManager* manager = AchievementManager::I();
    manager->Init(setting, std::make_shared<DummyAchievementUnlocker>(setting.get()));
    for (const AchievementInfo& info : setting->Infos) manager->Unlock(info.Key);
    const std::string key = setting->Infos[25].Key;
    auto subject = [&] { manager->Unlock(key); };
    auto baseline = [&] {
        int open = 0;
        for (const AchievementInfo& info : setting->Infos) open += info.AutoUnlock && !info.IsCompleted;
        benchmark::DoNotOptimize(open);
    };

    long allocations = 0, unlocks = 0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        for (int i = 0; i < 1000; ++i) subject();
        allocations += g_allocations.load() - before;
        unlocks += 1000;
    }
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline), 3.0);
    state.counters["allocs_per_unlock"] = unlocks ? static_cast<double>(allocations) / unlocks : 0;
    world.Reset();
}
BENCHMARK(BM_UnlockOfACompletedKey)->Iterations(50);

}  // namespace
