// Switching between two panorama scenes of 300 objects with 30 point handlers each (the old
// scene deactivated and unloaded, the new one loaded, activated, registered, its handlers
// collected and set up, the back handle popped and pushed again), against loading and activating
// the same scenes with the game's components left out and unloading the other, each followed by
// the new scene's first frame. x_base is one switch over one such plain load; the limit is 3.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PairedRatio.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadHandle.h"
#include "game/Branchs/BranchInfo.h"
#include "game/NPs/NPManager.h"
#include "game/NPs/NPOHandler.h"
#include "game/Panoramas/PanoramaManager.h"
#include "game/Panoramas/PanoramaScene.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Settings/SettingManager.h"

namespace {

using namespace Tarn;

constexpr int kObjects = 300;
constexpr int kHandlers = 30;

// 300 objects under one root: every tenth carries a point handler when `game` is set, and the
// root carries the PanoramaScene of key.
void Build(const std::string& name, const std::string& key, bool game) {
    Engine::GameObject* root = Engine::GameObject::Create(name);
    root->SetActive(false);
    if (game) root->AddComponent<Panoramas::PanoramaScene>()->Scene = key;
    for (int i = 1; i < kObjects; ++i) {
        Engine::GameObject* go = Engine::GameObject::Create(name + "/" + std::to_string(i));
        go->transform()->SetParent(root->transform());
        if (game && i % (kObjects / kHandlers) == 0)
            go->AddComponent<NPOHandler>()->SetKey("NPO/Bench/" + name + "_" + std::to_string(i));
    }
    root->SetActive(true);
}

void Setup() {
    Engine::Debug::SetEcho(false);
    Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
    auto* settings = Settings::SettingManager::I();
    settings->SetCurrent(Branchs::Branch::Production);
    settings->LoadBranchInfo(Branchs::Branch::Production, true);
    Engine::SceneManager::RegisterScene("_Main", [](Engine::Scene) {});
    Engine::SceneManager::LoadScene("_Main", Engine::LoadSceneMode::Single);
    for (auto [scene, key] : {std::pair{"Panorama_Ch1_Hall", "Panorama/Ch1/Hall"},
                              std::pair{"Panorama_Ch1_Study", "Panorama/Ch1/Study"}}) {
        const std::string s = scene, k = key;
        Engine::SceneManager::RegisterScene(s, [s, k](Engine::Scene) { Build(s, k, true); });
        Engine::SceneManager::RegisterScene(s + "_Plain", [s, k](Engine::Scene) { Build(s, k, false); });
    }
    // The rows of the benchmark's points.
    std::vector<NPInfo> rows;
    for (const char* scene : {"Panorama_Ch1_Hall", "Panorama_Ch1_Study"})
        for (int i = 1; i < kObjects; ++i)
            if (i % (kObjects / kHandlers) == 0) {
                rows.emplace_back(Settings::BaseType::NPO, std::string(scene) + "_" + std::to_string(i));
                rows.back().SetGroup("Bench");
            }
    NPManager::I()->Init(nullptr, {}, rows);
}

void BM_PanoramaSwitch(benchmark::State& state) {
    static bool ready = false;
    if (!ready) {
        Setup();
        ready = true;
    }
    Panoramas::PanoramaManager* manager = Panoramas::PanoramaManager::I();
    bool toStudy = manager->Current() != "Panorama/Ch1/Study";
    auto switchOnce = [&] {
        // Between frames every scene operation runs at once, so the switch completes inside.
        manager->SwitchPanorama(toStudy ? "Panorama/Ch1/Study" : "Panorama/Ch1/Hall", 0).GetResult();
        toStudy = !toStudy;
        Engine::World::Get().Tick(0);  // the new scene's first frame: its handlers register
    };
    bool plainStudy = true;
    auto plainOnce = [&] {
        const std::string next = plainStudy ? "Panorama_Ch1_Study_Plain" : "Panorama_Ch1_Hall_Plain";
        const std::string old = plainStudy ? "Panorama_Ch1_Hall_Plain" : "Panorama_Ch1_Study_Plain";
        Engine::SceneManager::UnloadScene(old);
        Engine::SceneLoadHandle load =
            Engine::Addressables::LoadSceneAsync(next, Engine::LoadSceneMode::Additive, false, 100);
        load.Result().ActivateAsync().GetResult();
        plainStudy = !plainStudy;
        Engine::World::Get().Tick(0);
    };
    for (auto _ : state) switchOnce();
    Bench::ReportTimeRatio(state, Bench::Measure(switchOnce, plainOnce, 9, 5e-3), 3);
}
BENCHMARK(BM_PanoramaSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
