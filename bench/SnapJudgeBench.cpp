// A snapshot on the demo's camera-mode camera looking at the Hall's panorama: the framing of the window's
// detect and penalty points in the HUD's detect area, the judgement graph's checks, then the picture (the
// camera's render of the view rectangle and, when the blur overlay shows, the blurred copy made anew, read
// back, upscaled and mixed in), against a memcpy of a frame of the same size (x_copy), both timed
// in the same run.
// At the game's screen of 1920 x 1080 on one core (one row band) the shot is also timed as the
// frame it takes, a share of the 30 fps budget ("x_budget"; "no_hitch" is 1 when the worst shot
// stays within two budget frames), with the overlay clear as the demo's camera mode has it and
// half shown ("_mixed"); and the cut alone (GetChopTex) against a memcpy of the picture's pixels
// ("cut_x_copy").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
#include "engine/render/PanoramaSky.h"
#include "engine/render/RowBands.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TranslucentImageSource.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TranslucentImage.h"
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
constexpr int kGameWidth = 1920, kGameHeight = 1080;
constexpr double kBudget = 1.0 / 30.0;

struct Snapshot {
    PhotographySnapController* snap = nullptr;
    PhotographyDetectFSM* judge = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::TranslucentImageSource* blurSource = nullptr;
    std::vector<NPHandlerBase*> handlers;
    bool ready = false;

    int width, height;

    explicit Snapshot(int w = kWidth, int h = kHeight) : width(w), height(h) {
        Engine::World::Get().Reset();
        Engine::Screen::SetResolution(width, height);
        std::filesystem::path data = std::filesystem::temp_directory_path() / "tarn-snap-bench";
        std::filesystem::create_directories(data);
        Engine::FileSystem::SetPersistentDataPath(data);
        if (!Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo")) return;
        Settings::SettingManager::I()->SetCurrent(Branchs::Branch::Production);
        Settings::SettingManager::I()->LoadBranchInfo(Branchs::Branch::Production, true);
        // Camera mode looks at a room: its sky is the Hall's panorama.
        if (!Engine::PanoramaSky::Apply("panoramas/Hall.png")) return;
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
        const float cx = static_cast<float>(width) / 2, cy = static_cast<float>(height) / 2;
        for (float dx : {-80.0f, 0.0f, 80.0f})
            target->detectPoints.push_back({"d", camera->ScreenToWorldPoint({cx + dx, cy, 5})});
        target->penaltyPoints.push_back({"p", camera->ScreenToWorldPoint({cx, 2000, 5})});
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
        Cut();
    }
    void Cut() {
        if (blurSource) blurSource->Invalidate();  // each shot blurs its own frame
        std::shared_ptr<Engine::Texture2D> picture = snap->GetChopTex();
        benchmark::DoNotOptimize(picture.get());
        benchmark::ClobberMemory();
        pixels = static_cast<size_t>(picture->width()) * static_cast<size_t>(picture->height());
    }
    // The blur overlay's alpha, as camera mode sets it.
    void SetBlur(float alpha) {
        if (Engine::TranslucentImage* blur = snap->blurImage.get()) {
            Engine::Color c = blur->color();
            c.a = alpha;
            blur->SetColor(c);
        }
    }
    size_t pixels = 0;
};

// The shot at the game's screen on one core, each one timed as the frame it takes.
void ShotFrames(benchmark::State& state, float blurAlpha) {
    const int bands = Engine::RowBands::count();
    Engine::RowBands::SetCount(1);
    {
        Snapshot shot(kGameWidth, kGameHeight);
        if (!shot.ready) {
            state.SkipWithError("the demo's photography camera could not be set up");
            Engine::RowBands::SetCount(bands);
            return;
        }
        shot.SetBlur(blurAlpha);
        std::vector<double> seconds;
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            shot();
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(seconds.begin(), seconds.end());
        state.counters["x_budget"] = seconds[seconds.size() / 2] / kBudget;
        state.counters["max_x_budget"] = seconds.back() / kBudget;
        state.counters["no_hitch"] = seconds.back() <= 2 * kBudget ? 1 : 0;
        // The cut alone against a memcpy of as many pixels as the picture holds.
        TarnBench::FrameCopy copy(static_cast<int>(shot.pixels), 1);
        state.counters["cut_x_copy"] = Bench::Measure([&shot] { shot.Cut(); }, copy, 5).Ratio();
    }
    Engine::RowBands::SetCount(bands);
}

void BM_ShotFrame1080(benchmark::State& state) {
    ShotFrames(state, 0.0f);
}
BENCHMARK(BM_ShotFrame1080)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ShotFrame1080_mixed(benchmark::State& state) {
    ShotFrames(state, 0.5f);
}
BENCHMARK(BM_ShotFrame1080_mixed)->Unit(benchmark::kMillisecond)->Iterations(20);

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
