// Loading the demo pack's common and in-game UI roots through the UI manager (instantiate, bind
// onto the layer canvases, the parts' Init), against instantiating the same two templates alone
// (the limit).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/ui/Canvas.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Layer/UILayer.h"
#include "game/UI/UIManager.h"

namespace {

using namespace Tarn::UI;

// Times how long the common and in-game UI take to appear, once by way of the manager and once by
// bare instantiation. Both benchmarks start from a reset world, the mounted demo pack, the loaded
// startup settings and a manager whose four layers are assembled by hand. Their loops time
// creation alone: teardown and a world tick run while the timer is paused, which keeps cleanup out
// of the figure.
UIManager* SetUp() {
    Engine::Debug::SetEcho(false);
    Engine::World::Get().Reset();
    Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
    Tarn::Settings::LoadStartupSettings();
    UIManager* ui = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
    for (LayerType type : {LayerType::Overall, LayerType::Upper, LayerType::Middle, LayerType::Lower}) {
        Engine::GameObject* go = Engine::GameObject::Create("Layer");
        go->AddComponent<Engine::Canvas>();
        UILayer* layer = go->AddComponent<UILayer>();
        layer->Layer = type;
        // Pointers to the three members let one loop fill the slots; with four layers that makes
        // twelve slot objects.
        for (Engine::Ref<Engine::GameObject>* slot : {&layer->Common, &layer->Outgame, &layer->Ingame}) {
            Engine::GameObject* child = Engine::GameObject::Create("Slot");
            child->transform()->SetParent(go->transform());
            *slot = child;
        }
        ui->m_layers.emplace_back(layer);
    }
    return ui;
}

void BM_LoadCommonAndIngame(benchmark::State& state) {
    UIManager* ui = SetUp();
    for (auto _ : state) {
        ui->LoadCommon({});
        ui->LoadIngame({});
        benchmark::DoNotOptimize(ui->Ingame_Lower());
        state.PauseTiming();
        // Unloading both roots makes the next pass load them again instead of finding them in
        // place.
        ui->UnloadAsset(UIType::Ingame);
        ui->UnloadAsset(UIType::Common);
        Engine::World::Get().Tick();
        state.ResumeTiming();
    }
    // The library may call this function several times while it settles the iteration count, so
    // the mount made in SetUp is undone on each call.
    Engine::ContentPack::Unmount();
}
BENCHMARK(BM_LoadCommonAndIngame)->Unit(benchmark::kMicrosecond);

void BM_LimitInstantiateTheTwoTemplates(benchmark::State& state) {
    // The manager serves here just as the parent transform; the loop does not use its layers or
    // slots.
    UIManager* ui = SetUp();
    for (auto _ : state) {
        Engine::GameObject* common =
            Engine::Addressables::InstantiateSync(UIManager::kCommonAddress, ui->transform());
        Engine::GameObject* ingame =
            Engine::Addressables::InstantiateSync(UIManager::kIngameAddress, ui->transform());
        benchmark::DoNotOptimize(ingame);
        state.PauseTiming();
        Engine::Object::Destroy(common);
        Engine::Object::Destroy(ingame);
        Engine::World::Get().Tick();
        Engine::Resources::UnloadUnusedAssets();
        state.ResumeTiming();
    }
    Engine::ContentPack::Unmount();
}
BENCHMARK(BM_LimitInstantiateTheTwoTemplates)->Unit(benchmark::kMicrosecond);

}  // namespace
