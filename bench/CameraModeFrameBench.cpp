// One logic frame of camera mode: the demo's photography camera shown over a 1280 x 720 screen
// (its view camera, HUD, dials, focal length and blur source at work, the window's detect target
// in view), the world's tick at 30 fps. The counter reports heap allocations per steady frame,
// which must stay at zero; x_base is the frame over an empty world's frame, timed before the
// camera is set up (the two cannot share a world).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photography/Detection/PhotographyDetectTarget.h"
#include "game/Settings/SettingManager.h"
#include "game/View/ViewCamera.h"

namespace {
using namespace Tarn;

constexpr float kFrame = 1.0f / 30.0f;

// False when the pack or the camera's template is missing.
bool ShowCameraMode() {
    Engine::Screen::SetResolution(1280, 720);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "tarn-camera-mode-bench";
    std::filesystem::create_directories(data);
    Engine::FileSystem::SetPersistentDataPath(data);
    if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo")) return false;
    Settings::SettingManager::I()->SetCurrent(Branchs::Branch::Production);
    Settings::SettingManager::I()->LoadBranchInfo(Branchs::Branch::Production, true);
    Engine::GameObject* go = Engine::Addressables::InstantiateSync("Templates/Views/PhotographyCamera");
    if (!go) return false;
    auto* camera = go->GetComponent<Engine::Camera>();
    auto* view = go->GetComponent<ViewCamera>();
    if (!camera || !view) return false;
    view->SetVisible(true);
    Engine::World::Get().Tick(kFrame);
    auto* window = Engine::GameObject::Create("NPO/Ch1/Window")->AddComponent<NPOHandler>();
    window->SetKey("NPO/Ch1/Window");
    auto* target = Engine::GameObject::Create("Window", window->transform())
                       ->AddComponent<PhotographySystem::Detection::PhotographyDetectTarget>();
    for (float x : {560.0f, 640.0f, 720.0f})
        target->detectPoints.push_back({"d", camera->ScreenToWorldPoint({x, 360, 5})});
    for (int i = 0; i < 60; ++i) Engine::World::Get().Tick(kFrame);  // fades over, lists at size
    return true;
}

void BM_CameraModeFrame(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    auto& world = Engine::World::Get();
    auto frame = [&world] { world.Tick(kFrame); };
    world.Reset();
    const long emptyBatch = Bench::Detail::BatchSize(frame, 2e-3);
    const double empty = Bench::Detail::TimeCalls(frame, emptyBatch) / static_cast<double>(emptyBatch);
    if (!ShowCameraMode()) {
        state.SkipWithError("the demo's photography camera could not be set up");
        return;
    }
    state.counters["allocs/frame"] = Bench::AllocationsPerIteration(state, frame);
    const long n = Bench::Detail::BatchSize(frame, 2e-3);
    const double seconds = Bench::Detail::TimeCalls(frame, n) / static_cast<double>(n);
    state.counters["frame_us"] = seconds * 1e6;
    state.counters["x_base"] = empty > 0 ? seconds / empty : 0;
    world.Reset();
}
BENCHMARK(BM_CameraModeFrame)->Iterations(600);

}  // namespace
