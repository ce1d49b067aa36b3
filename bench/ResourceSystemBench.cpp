// 200 assets through the resource system out of bundles: cold (every bundle and its dependency
// opened, every asset decoded) against decoding the same files straight from a content folder
// (within 1.5x), and warm (cache hits) against a hash-map lookup of the same keys (within 3x,
// no allocation per hit).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/TextAsset.h"
#include "engine/loop/World.h"
#include "framework/AssetBundle/AssetBundleSystem.h"
#include "framework/Logger/Logger.h"
#include "framework/Resource/ResourceSystem.h"
#include "tests/BundleBytes.h"
#include "tests/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kBundles = 20;
constexpr int kPerBundle = 10;

// Answers no for every log level. The logger receives this object by address, so it must outlive
// the logging done during the benchmarks.
class Quiet : public Basalt::ILoggerSettings {
public:
    bool IsEnabled(int) override { return false; }
    std::string GetColorHex(int) override { return "#FFFFFFFF"; }
    int GetFontSize() override { return 12; }
};

// Writes the same 200 texts twice, once inside bundles and once as plain files, then mounts the
// folder. All of it happens in the constructor, outside the timed code.
struct Fixture {
    TarnTest::TempFolder pack;
    Quiet quiet;
    // Parallel lists filled by the same loop pass: index 37 is bundle set3, asset asset37 and file
    // plain/asset37.txt. Keep them equal in length and order, since the benchmarks index bundleOf
    // by the size of assetOf.
    std::vector<std::string> bundleOf, assetOf, files;

    Fixture() {
        Basalt::Logger::Init(&quiet);
        // Goes with the manifest's file name, StandaloneLinux, written further down; change the
        // two together.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        std::vector<TarnTest::ManifestRecord> records{{"common", {}}};
        TarnTest::WriteFile(pack.Path() / "AssetBundles/common",
                            TarnTest::BundleFile({{"Common.txt", "TextAsset", std::string(200, 'c')}}));
        for (int b = 0; b < kBundles; ++b) {
            const std::string bundle = "set" + std::to_string(b);
            std::vector<TarnTest::BundleAsset> assets;
            for (int a = 0; a < kPerBundle; ++a) {
                // The running number makes names unique across bundles: bundle 3, asset 7 gives 3
                // * 10 + 7 = 37.
                const std::string name = "asset" + std::to_string(b * kPerBundle + a);
                const std::string text = name + ": " + std::string(400, 'x');
                assets.push_back({"Bench/" + name + ".txt", "TextAsset", text});
                TarnTest::WriteFile(pack.Path() / "plain" / (name + ".txt"), text);
                bundleOf.push_back(bundle);
                assetOf.push_back(name);
                files.push_back("plain/" + name + ".txt");
            }
            TarnTest::WriteFile(pack.Path() / "AssetBundles" / bundle, TarnTest::BundleFile(assets));
            records.push_back({bundle, {"common"}});
        }
        // Written after the loop because only then does the list hold all 21 records, common and
        // the 20 sets.
        TarnTest::WriteFile(pack.Path() / "AssetBundles/StandaloneLinux", TarnTest::ManifestBundle(records));
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Mount runs.
        std::ofstream(pack.Path() / "catalog.json") << R"({"assets": [], "scenes": []})";
        Engine::ContentPack::Mount(pack.Path().string());
    }
};

// Built on the first call and shared by both benchmarks. The object is never deleted, so the
// logger settings and the folder stay valid until the process ends.
Fixture& Pack() {
    static Fixture* f = new Fixture();
    return *f;
}

void BM_ColdFromBundles_vs_ContentFolder(benchmark::State& state) {
    Fixture& f = Pack();
    auto* rs = Basalt::Resource::ResourceSystem::I();
    auto* system = Basalt::AssetBundle::AssetBundleSystem::I();
    auto cold = [&] {
        // The lambda runs many times, so each pass first drops the cached assets and the open
        // bundles. Without these two calls only the first pass would be cold.
        rs->Clear(true);
        system->UnloadAll();
        for (size_t i = 0; i < f.assetOf.size(); ++i)
            benchmark::DoNotOptimize(rs->Load<Engine::TextAsset>(f.bundleOf[i], f.assetOf[i]));
    };
    auto plain = [&] {
        for (const auto& file : f.files)
            benchmark::DoNotOptimize(Engine::ContentPack::LoadFile(file, "TextAsset"));
    };
    for (auto _ : state) cold();
    // The subject comes first and the baseline second; swapping them would invert the ratio.
    Bench::ReportTimeRatio(state, Bench::Measure(cold, plain), 1.5);
}
BENCHMARK(BM_ColdFromBundles_vs_ContentFolder)->Unit(benchmark::kMillisecond);

void BM_WarmCacheHits_vs_HashMap(benchmark::State& state) {
    Fixture& f = Pack();
    auto* rs = Basalt::Resource::ResourceSystem::I();
    // Starts from an empty cache; the loop below then loads each asset once, so the later passes
    // find them all.
    rs->Clear(true);
    std::unordered_map<std::string, std::shared_ptr<Engine::Object>> map;
    std::vector<std::string> keys;
    for (size_t i = 0; i < f.assetOf.size(); ++i) {
        auto asset = rs->Load<Engine::TextAsset>(f.bundleOf[i], f.assetOf[i]);
        // Takes the keys from the resource system itself, so the map is searched with the same
        // strings.
        keys.push_back(
            Basalt::Resource::ResourceSystem::GetCacheKey<Engine::TextAsset>(f.bundleOf[i], f.assetOf[i]));
        map.emplace(keys.back(), asset);
    }
    auto warm = [&] {
        for (size_t i = 0; i < f.assetOf.size(); ++i)
            benchmark::DoNotOptimize(rs->Load<Engine::TextAsset>(f.bundleOf[i], f.assetOf[i]));
    };
    auto lookup = [&] {
        for (const auto& key : keys) {
            auto it = map.find(key);
            // The map holds base-class pointers, so the baseline pays for a cast and a shared
            // pointer copy as well as the find.
            auto copy = std::dynamic_pointer_cast<Engine::TextAsset>(it->second);
            benchmark::DoNotOptimize(copy);
        }
    };
    for (auto _ : state) warm();
    // Counts around one extra pass, which keeps allocations made by the timing loop and by Measure
    // out of the figure.
    const long before = g_allocations.load();
    warm();
    const long allocations = g_allocations.load() - before;
    // An average over 200 loads: 50 allocations in the pass would show as 0.25.
    state.counters["allocs_per_hit"] =
        static_cast<double>(allocations) / static_cast<double>(f.assetOf.size());
    Bench::ReportTimeRatio(state, Bench::Measure(warm, lookup), 3.0);
    // Comes after the time report so that this zero is the final value: a single allocation fails
    // the run even when the ratio is within its limit.
    if (allocations != 0) state.counters["met"] = 0;
}
BENCHMARK(BM_WarmCacheHits_vs_HashMap)->Unit(benchmark::kMicrosecond);

}  // namespace
