// Loading a cached 200-object puzzle template through the puzzle manager (the load queue, the
// instance and its set-up) and unloading it, against instantiating and destroying the same
// template directly (the limit).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "bench/PairedRatio.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Settings/SettingManager.h"

namespace fs = std::filesystem;
using namespace Tarn;

namespace {

// Corresponds to the group Bench and the row Big that Rig enters in the puzzle table.
const std::string kKey = "Puzzle/Bench/Big";

// A puzzle root and ten branches of twenty objects (200 in all), each placed and turned.
std::string TemplateJson() {
    nlohmann::ordered_json root = {{"name", "Big"},
                                   {"components", {{{"$type", "PuzzleBase"}}}},
                                   {"children", nlohmann::ordered_json::array()}};
    for (int b = 0; b < 10; ++b) {
        nlohmann::ordered_json branch = {{"name", "B" + std::to_string(b)},
                                         {"transform", {{"position", {b, 0, 0}}}},
                                         {"children", nlohmann::ordered_json::array()}};
        // Nineteen leaves and the branch itself make twenty objects. The turn grows by 15 degrees
        // per leaf, from 0 up to 270 for the last.
        for (int l = 0; l < 19; ++l)
            branch["children"].push_back(
                {{"name", "L" + std::to_string(l)},
                 {"transform", {{"position", {0, l, 0}}, {"rotation", {0, 15 * l, 0}}}}});
        // push_back copies the branch, so its leaves have to be in it by now.
        root["children"].push_back(branch);
    }
    return root.dump();
}

// Prepares settings, table, pack and manager in the order they depend on each other; the benchmark
// builds it outside the timed loop.
struct Rig {
    fs::path dir;
    std::shared_ptr<Engine::Prefab> prefab;  // held, so the pack's asset stays loaded (cached)
    Puzzles::PuzzleManager* manager = nullptr;

    Rig() {
        Engine::Debug::SetEcho(false);
        Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
        auto* settings = Settings::SettingManager::I();
        settings->SetCurrent(Branchs::Branch::Production);
        // The branch has to be loaded before its Puzzle table can be replaced below.
        settings->LoadBranchInfo(Branchs::Branch::Production, true);
        auto table = std::make_shared<Puzzles::PuzzleSetting>();
        Puzzles::PuzzleGroup group;
        group.Group = "Bench";
        Puzzles::PuzzleInfo info("Big");
        // The address under which the catalog below lists the template; the two must agree.
        info.Path = "Bench/Big";
        group.Infos.push_back(info);
        table->AddGroup(group);
        table->SyncData();
        settings->Branch()->Puzzle = table;

        // The process id keeps two runs at the same time from writing to and deleting the same
        // folder.
        dir = fs::temp_directory_path() / ("tarn-puzzle-bench-" + std::to_string(::getpid()));
        fs::create_directories(dir / "templates");
        std::ofstream(dir / "templates/Big.json") << TemplateJson();
        std::ofstream(dir / "catalog.json")
            << R"({"assets": [{"address": "Bench/Big", "path": "templates/Big.json"}]})";
        Engine::ContentPack::Mount(dir.string());
        prefab = Engine::Addressables::LoadAssetSync<Engine::Prefab>("Bench/Big");
        manager = Puzzles::PuzzleManager::I();
        // Comes after the table is in place and the template's pack is mounted.
        manager->Init(true);
    }
    ~Rig() { fs::remove_all(dir); }
};

void BM_PuzzleLoadCreateUnload200(benchmark::State& state) {
    Rig rig;
    // Looks the puzzle up between Load and Unload, while it exists. The closing Tick is also in
    // the baseline, so the cost of a frame weighs on both sides of the ratio.
    auto subject = [&] {
        rig.manager->Load(kKey, true, nullptr);
        benchmark::DoNotOptimize(rig.manager->GetPuzzle(kKey));
        rig.manager->Unload(kKey);
        Engine::World::Get().Tick();
    };
    auto baseline = [&] {
        Engine::GameObject* go = Engine::Instantiate(*rig.prefab);
        benchmark::DoNotOptimize(go);
        Engine::Object::Destroy(go);
        Engine::World::Get().Tick();
    };
    // A trial round before any timing. If no puzzle appeared, the subject would time an empty load
    // and look fast.
    rig.manager->Load(kKey, true, nullptr);
    const bool created = rig.manager->GetPuzzle(kKey) != nullptr;  // delivered inside the call
    rig.manager->Unload(kKey);
    if (!created || !rig.prefab) {
        state.SkipWithError("the puzzle was not created");
        // Returning also keeps the baseline from dereferencing a null prefab.
        return;
    }
    for (auto _ : state) subject();
    // With a limit of 2, a direct round of 300 us allows the manager's round up to 600 us.
    Bench::ReportTimeRatio(state, Bench::Measure(subject, baseline), 2.0);
}
BENCHMARK(BM_PuzzleLoadCreateUnload200)->Unit(benchmark::kMicrosecond);

}  // namespace
