// One presented frame of the Hall with a HUD, at 1280 x 720 and at the game's screen of 1920 x 1080: the
// panorama view, the UI canvas (a sliced panel, icons, a line of dialogue and a title in FreeType text) and,
// with SDL2, the copy into an offscreen window (its software surface, else a streaming texture) and its
// presentation. Against a plain per-pixel copy of a frame of the same size (x_copy: the limit of any frame)
// and against the frame budget of the demo settings' target frame rate (x_budget: 1.0 is the whole budget)
// and of a 60 fps frame (x_60fps; limit_60fps 0.5, met), drawn in one row band (one core) or four, with the
// camera still or turning. The window is SDL's offscreen one with its software renderer (set
// SDL_VIDEODRIVER / SDL_RENDER_DRIVER to measure a real display).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RowBands.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#if TARN_HAVE_SDL
#include "engine/platform/sdl/SdlWindow.h"
#endif

namespace {
using namespace Engine;

// The HUD is laid out on a 1280 x 720 screen and scaled to the frame's.
constexpr int kLayoutWidth = 1280, kLayoutHeight = 720;

RectTransform* Place(const char* name, Transform* parent, Rect r) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
}

Camera* BuildHall(int width, int height) {
    Screen::SetResolution(width, height);
    Font::SetDefaultPath(std::string(TARN_SOURCE_DIR) + "/content/fonts/DejaVuSans.ttf");
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/panoramas/Hall.png", std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto hall = std::make_shared<Texture2D>(2, 2);
    ImageConversion::LoadImage(*hall, bytes);
    RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(hall));
    auto* cam = GameObject::Create("Panorama Camera")->AddComponent<Camera>();
    cam->transform()->SetRotation(Quaternion::Euler(0, 15, 0));
    cam->SetFieldOfView(60);

    auto* canvas = GameObject::Create<RectTransform>("HUD")->AddComponent<Canvas>();
    canvas->SetScaleFactor(static_cast<float>(height) / kLayoutHeight);
    Transform* root = canvas->transform();
    auto panelTexture = std::make_shared<Texture2D>(16, 16);
    panelTexture->pixelBuffer().Fill({0.1f, 0.1f, 0.15f, 0.8f});
    auto panel = Sprite::Create(panelTexture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect,
                                Vector4(4, 4, 4, 4));
    auto* talk = Place("Talk", root, {80, 30, 1120, 170})->gameObject()->AddComponent<Image>();
    talk->SetSprite(panel);
    talk->SetType(Image::Type::Sliced);
    auto* line = Place("Line", talk->transform(), {30, 20, 1060, 110})->gameObject()->AddComponent<Text>();
    line->SetFontSize(28);
    line->SetText(
        "<color=#ffd080>Keeper</color>: The drawer of the desk sticks. Pull it gently, and mind "
        "the key inside; the safe in the study will want it.");
    for (int i = 0; i < 3; ++i)
        Place("Icon", root, {1100.0f - 90.0f * i, 620, 64, 64})
            ->gameObject()
            ->AddComponent<Image>()
            ->SetColor({1, 1, 1, 0.7f});
    auto* title = Place("Title", root, {40, 640, 600, 50})->gameObject()->AddComponent<Text>();
    title->SetFontSize(32);
    title->SetText("The Hall");
    return cam;
}

// The demo's target frame rate (its game settings' Device.TargetFPS), 60 when unreadable.
int TargetFrameRate() {
    std::ifstream in(std::string(TARN_SOURCE_DIR) + "/content/demo/settings/Game/GameSetting.json");
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (settings.is_discarded()) return 60;
    const int fps = settings.value("/Device/TargetFPS"_json_pointer, 60);
    return fps > 0 ? fps : 60;
}

void BM_PresentedHallFrame(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0)), width = height * kLayoutWidth / kLayoutHeight;
    const int bands = RowBands::count();
    World::Get().Reset();
    RowBands::SetCount(static_cast<int>(state.range(2)));
    Camera* camera = BuildHall(width, height);
    // A turning view draws its panorama every frame; a still one copies what it drew.
    const bool turning = state.range(3) == 1;
    float heading = 15;
    auto turn = [&] {
        if (!turning) return;
        heading = heading >= 360 ? heading - 359.75f : heading + 0.25f;
        camera->transform()->SetRotation(Quaternion::Euler(0, heading, 0));
    };
#if TARN_HAVE_SDL
    // Offscreen with SDL's own software renderer unless told otherwise: the same work on every
    // machine, no display needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    Sdl::SdlWindow window;
    Sdl::WindowOptions desc;
    desc.width = width;
    desc.height = height;
    desc.targetFrameRate = 0;
    if (!window.Open(desc)) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    window.SetKeepPresented(false);
    state.SetLabel(window.describe());
    const bool upload = state.range(1) == 1;
    auto frame = [&] {
        turn();
        RenderPipeline::RenderFrame();
        if (upload) window.Present();
    };
#else
    auto frame = [&] {
        turn();
        RenderPipeline::RenderFrame();
    };
#endif
    for (auto _ : state) frame();
    TarnBench::FrameCopy copy(width, height);
    const Bench::Paired p = Bench::Measure(frame, copy, 5);
    state.counters["x_copy"] = p.Ratio();
    const int fps = TargetFrameRate();
    state.counters["x_budget"] = p.subjectSeconds * fps;
    state.counters["target_fps"] = fps;
    state.counters["fps"] = p.subjectSeconds > 0 ? 1.0 / p.subjectSeconds : 0;
    state.counters["x_60fps"] = p.subjectSeconds * 60;
    // The frame goal: half a 60 fps frame, the window's present included.
    state.counters["limit_60fps"] = 0.5;
    state.counters["met"] = p.subjectSeconds * 60 <= 0.5 ? 1 : 0;
    state.counters["bands"] = static_cast<double>(state.range(2));
    World::Get().Reset();
    RowBands::SetCount(bands);
}
// Screen height; 0: the frame drawn (panorama and UI), 1: drawn, uploaded and presented; row bands;
// 1: the camera turns a quarter degree a frame, 0: it is still.
BENCHMARK(BM_PresentedHallFrame)
    ->ArgNames({"height", "present", "bands", "turning"})
    ->Args({720, 0, 1, 0})
    ->Args({720, 1, 1, 0})
    ->Args({1080, 0, 1, 0})
    ->Args({1080, 1, 1, 0})
    ->Args({1080, 0, 4, 0})
    ->Args({1080, 1, 4, 0})
    ->Args({1080, 0, 1, 1})
    ->Args({1080, 1, 1, 1})
    ->Args({1080, 0, 4, 1})
    ->Args({1080, 1, 4, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
