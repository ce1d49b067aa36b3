// A snapshot of a 1280 x 720 frame on the demo's camera-mode camera: the framing of the window's
// detect and penalty points in the HUD's detect area, the judgement graph's checks, then the
// picture (the blurred copy made anew, read back and upscaled, the camera's render of the view
// rectangle, the blend), against a plain per-pixel copy of a frame of the same size (one read
// and one write per pixel; x_copy), both timed in the same run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/GameObject.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/ui/Screen.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/NPs/NPOHandler.h"
#include "game/Photography/Detection/PhotographyDetectTarget.h"
#include "game/Photography/NPSnapDetect.h"
#include "game/Photography/PhotographyDetectFSM.h"
#include "game/Photography/PhotographySnapController.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Photography/PhotographyUIController.h"
#include "game/View/ViewCamera.h"

namespace {
using namespace Tarn;
using namespace Tarn::PhotographySystem;

constexpr int kWidth = 1280, kHeight = 720;

struct Snapshot {
    PhotographySnapController* snap = nullptr;
    PhotographyDetectFSM* judge = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::TranslucentImageSource* blurSource = nullptr;
    std::vector<NPHandlerBase*> handlers;
    bool ready = false;

    Snapshot() {
        Engine::World::Get().Reset();
        Engine::Screen::SetResolution(kWidth, kHeight);
        std::filesystem::path data = std::filesystem::temp_directory_path() / "tarn-snap-bench";
        std::filesystem::create_directories(data);
        Engine::FileSystem::SetPersistentDataPath(data);
        if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo")) return;
        Settings::SettingManager::I()->SetCurrent(Branchs::Branch::Production);
        Settings::SettingManager::I()->LoadBranchInfo(Branchs::Branch::Production, true);
        Engine::GameObject* go = Engine::Addressables::InstantiateSync("Templates/Views/PhotographyCamera");
        if (!go) return;
        snap = go->GetComponent<PhotographySnapController>();
        judge = go->GetComponentInChildren<PhotographyDetectFSM>(true);
        camera = go->GetComponent<Engine::Camera>();
        blurSource = go->GetComponent<Engine::TranslucentImageSource>();
        // A view camera starts hidden; camera mode shows it.
        if (auto* view = go->GetComponent<ViewCamera>()) view->SetVisible(true);
        Engine::World::Get().Tick();
        // The window: three detect points in the detect area and a penalty point above the view.
        auto* window = Engine::GameObject::Create("NPO/Ch1/Window")->AddComponent<NPOHandler>();
        window->SetKey("NPO/Ch1/Window");
        auto* target = Engine::GameObject::Create("Window", window->transform())
                           ->AddComponent<Detection::PhotographyDetectTarget>();
        for (float x : {560.0f, 640.0f, 720.0f})
            target->detectPoints.push_back({"d", camera->ScreenToWorldPoint({x, 360, 5})});
        target->penaltyPoints.push_back({"p", camera->ScreenToWorldPoint({640, 2000, 5})});
        handlers.push_back(window);
        Engine::World::Get().Tick();
        ready = snap && judge && camera && snap->uiController;
    }
    void operator()() {
        PhotographyDetectContext context;
        context.snapCameraController = snap->photographyCameraController;
        context.snapCamera = Engine::Ref<Engine::Camera>(camera);
        context.detectResults = NPSnapDetect().GetNPDetectResult(
            *camera, snap->uiController->GetDetectAreaScreenRect(), handlers, nullptr);
        Engine::Task<DetectResult> judged = judge->GetDetectResult(std::move(context));
        benchmark::DoNotOptimize(judged.IsCompleted());
        if (blurSource) blurSource->Invalidate();  // each shot blurs its own frame
        std::shared_ptr<Engine::Texture2D> picture = snap->GetChopTex();
        benchmark::DoNotOptimize(picture.get());
        benchmark::ClobberMemory();
    }
};

void BM_SnapJudgeAndCut(benchmark::State& state) {
    Snapshot shot;
    if (!shot.ready) {
        state.SkipWithError("the demo's photography camera could not be set up");
        return;
    }
    for (auto _ : state) shot();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    TarnBench::FrameCopy copy(kWidth, kHeight);
    state.counters["x_copy"] = Bench::Measure(shot, copy, 5).Ratio();
}
BENCHMARK(BM_SnapJudgeAndCut)->Unit(benchmark::kMillisecond);

void BM_PlainFrameCopy(benchmark::State& state) {
    TarnBench::FrameCopy copy(kWidth, kHeight);
    for (auto _ : state) copy();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

}  // namespace
