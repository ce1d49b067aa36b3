// Mounting a pack and instantiating a 200-object template, against parsing the same JSON alone
// (the limit).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/Addressables.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"

namespace fs = std::filesystem;

namespace {
// The three names registered in Reflect are the same strings TemplateJson writes as keys of each
// component, so renaming one means changing both places.
struct Marker : Engine::MonoBehaviour {
    int value = 0;
    std::string label;
    Engine::Ref<Engine::GameObject> link;
    static void Reflect(Engine::TypeBuilder<Marker>& t) {
        t.Field("value", &Marker::value);
        t.Field("label", &Marker::label);
        t.Field("link", &Marker::link);
    }
};
// Constructed during static initialisation, before any benchmark mounts the pack whose components
// name "Marker" as their type.
inline const Engine::RegisterComponent<Marker> kMarker;

// Ten branches of twenty leaves each, every object with a component that links to its parent.
std::string TemplateJson() {
    // The ordered variant keeps keys in insertion order, so "$type" stays ahead of the fields in
    // each component.
    nlohmann::ordered_json root = {{"name", "Root"}, {"children", nlohmann::ordered_json::array()}};
    for (int b = 0; b < 10; ++b) {
        nlohmann::ordered_json branch = {
            {"name", "B" + std::to_string(b)},
            {"transform", {{"position", {b, 0, 0}}}},
            {"components",
             {{{"$type", "Marker"}, {"value", b}, {"label", "branch"}, {"link", {{"$object", ""}}}}}},
            {"children", nlohmann::ordered_json::array()}};
        // Each branch adds itself and 19 leaves, so 10 x 20 = 200 objects stand under the root,
        // which has no component of its own. Leaf 4 of a branch sits at y = 4, turned 60 degrees
        // about y, and its link names the branch, such as "B3".
        for (int l = 0; l < 19; ++l)
            branch["children"].push_back(
                {{"name", "L" + std::to_string(l)},
                 {"transform", {{"position", {0, l, 0}}, {"rotation", {0, 15 * l, 0}}}},
                 {"components",
                  {{{"$type", "Marker"},
                    {"value", l},
                    {"label", "leaf"},
                    {"link", {{"$object", "B" + std::to_string(b)}}}}}}});
        root["children"].push_back(branch);
    }
    return root.dump(2);
}

struct Pack {
    fs::path dir;
    std::string json;
    Pack() {
        // The process id keeps two runs at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("tarn-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "templates");
        json = TemplateJson();
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a benchmark reads it.
        std::ofstream(dir / "templates/Big.json") << json;
        std::ofstream(dir / "catalog.json")
            << R"({"assets": [{"address": "Big", "path": "templates/Big.json"}]})";
    }
    ~Pack() { fs::remove_all(dir); }
};
Pack& GetPack() {
    // Built on the first call and shared by both benchmarks, so either can run alone through a
    // filter; the folder goes when statics are destroyed at normal exit.
    static Pack pack;
    return pack;
}

void BM_MountAndInstantiate200(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    Pack& pack = GetPack();
    for (auto _ : state) {
        Engine::ContentPack::Mount(pack.dir.string());
        Engine::GameObject* go = Engine::Addressables::InstantiateSync("Big");
        benchmark::DoNotOptimize(go);
        // Teardown stays off the clock. It still has to happen each round, in this order, so that
        // instances do not pile up from one iteration to the next.
        state.PauseTiming();
        Engine::Object::Destroy(go);
        Engine::World::Get().Tick();
        Engine::Resources::UnloadUnusedAssets();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MountAndInstantiate200)->Unit(benchmark::kMicrosecond);

void BM_LimitParseSameJson(benchmark::State& state) {
    Pack& pack = GetPack();
    for (auto _ : state) {
        // The file is opened and read again each round, so the limit includes the file access as
        // well as the parse.
        std::ifstream in(pack.dir / "templates/Big.json");
        std::stringstream ss;
        ss << in.rdbuf();
        auto j = nlohmann::ordered_json::parse(ss.str());
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_LimitParseSameJson)->Unit(benchmark::kMicrosecond);
}  // namespace
