// The fills of the Hall's HUD at 1920 x 1080 drawn by the UI renderer: the talk panel (a sliced
// sprite, translucent, nine patches), three translucent icons, an opaque bar and a faint
// full-screen dimmer. Against pixman compositing the same rectangles "over" with the same
// colours into a frame of the same size (x_base, limit 1.5) when pixman is installed
// (tools/install-deps.sh --bench), and against a memcpy of the frame (x_copy). pixman's frame is
// its a8r8g8b8 format, the one its SIMD paths serve; the order of the channels costs nothing.
//
// The blurred backdrop: a picture of a quarter of the screen (960 x 540, opaque, bilinear) drawn
// half transparent and upscaled over the whole 1920 x 1080 frame, on one core and in four row
// bands. Against pixman's bilinear "over" of the same picture scaled by the same transform (its
// texels premultiplied by the half alpha, so it takes its plain bilinear path), banded alike, and
// against a memcpy of the frame.
//
// A turned picture: 1024 x 512 texels (opaque, bilinear) on a 1280 x 640 rectangle turned 17
// degrees about the screen's centre, drawn at three-quarter alpha, on one core and in four row
// bands. Against pixman's bilinear "over" of the same picture through the same turn and scale
// over the same box (texels premultiplied by the alpha), banded alike, and against a memcpy of
// the frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#if TARN_HAVE_PIXMAN
#include <pixman.h>
#endif

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RowBands.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRenderer.h"

namespace {
using namespace Engine;

constexpr int kWidth = 1920, kHeight = 1080;

struct Fill {
    Rect rect;  // pixels, bottom-up
    Color color;
};

constexpr float kBorder = 4;
const Color kPanel{0.1f, 0.1f, 0.15f, 0.8f};
const Color kIcon{1, 1, 1, 0.7f};
const Color kBar{0.2f, 0.15f, 0.1f, 1};
const Color kDim{0, 0, 0, 0.2f};
const Rect kTalk{120, 45, 1680, 255};
const Rect kBarRect{0, 1040, 1920, 40};

// The rectangles the HUD fills, in drawing order: the nine patches of the panel.
[[maybe_unused]] std::vector<Fill> Fills() {
    std::vector<Fill> f;
    f.push_back({{0, 0, kWidth, kHeight}, kDim});
    const float xs[4] = {kTalk.x, kTalk.x + kBorder, kTalk.xMax() - kBorder, kTalk.xMax()};
    const float ys[4] = {kTalk.y, kTalk.y + kBorder, kTalk.yMax() - kBorder, kTalk.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            f.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, kPanel});
    for (int i = 0; i < 3; ++i) f.push_back({{1650.0f - 135.0f * i, 930, 96, 96}, kIcon});
    f.push_back({kBarRect, kBar});
    return f;
}

RectTransform* Place(const char* name, Transform* parent, Rect r) {
    auto* rt = static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    return rt;
}

Canvas* BuildHud() {
    Screen::SetResolution(kWidth, kHeight);
    auto* canvas = GameObject::Create<RectTransform>("HUD")->AddComponent<Canvas>();
    Transform* root = canvas->transform();
    Place("Dim", root, {0, 0, kWidth, kHeight})->gameObject()->AddComponent<Image>()->SetColor(kDim);
    auto panelTexture = std::make_shared<Texture2D>(16, 16);
    panelTexture->pixelBuffer().Fill(kPanel);
    auto panel = Sprite::Create(panelTexture, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, 0, SpriteMeshType::FullRect,
                                Vector4(kBorder, kBorder, kBorder, kBorder));
    auto* talk = Place("Talk", root, kTalk)->gameObject()->AddComponent<Image>();
    talk->SetSprite(panel);
    talk->SetType(Image::Type::Sliced);
    for (int i = 0; i < 3; ++i)
        Place("Icon", root, {1650.0f - 135.0f * i, 930, 96, 96})
            ->gameObject()
            ->AddComponent<Image>()
            ->SetColor(kIcon);
    Place("Bar", root, kBarRect)->gameObject()->AddComponent<Image>()->SetColor(kBar);
    return canvas;
}

#if TARN_HAVE_PIXMAN
// Straight colour to pixman's premultiplied 16-bit channels.
pixman_color_t Premultiplied(Color c) {
    auto ch = [&](float v) {
        return static_cast<uint16_t>(std::lround(std::clamp(v * c.a, 0.0f, 1.0f) * 65535.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b),
            static_cast<uint16_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 65535.0f))};
}

struct PixmanHud {
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0xFF403020u);
    pixman_image_t* frame = nullptr;
    std::vector<std::pair<pixman_image_t*, Fill>> fills;
    PixmanHud() {
        frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
        for (const Fill& f : Fills()) {
            const pixman_color_t c = Premultiplied(f.color);
            fills.emplace_back(pixman_image_create_solid_fill(&c), f);
        }
    }
    ~PixmanHud() {
        for (auto& [image, fill] : fills) pixman_image_unref(image);
        pixman_image_unref(frame);
    }
    void operator()() {
        for (auto& [image, f] : fills)
            pixman_image_composite32(PIXMAN_OP_OVER, image, nullptr, frame, 0, 0, 0, 0,
                                     static_cast<int>(f.rect.x), kHeight - static_cast<int>(f.rect.yMax()),
                                     static_cast<int>(f.rect.width), static_cast<int>(f.rect.height));
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
};
#endif

void BM_HudFills(benchmark::State& state) {
    World::Get().Reset();
    Canvas* canvas = BuildHud();
    RenderTexture frame(kWidth, kHeight);
    frame.pixelBuffer().Fill({0.25f, 0.19f, 0.13f, 1});
    auto subject = [&] {
        RenderTarget target(frame);
        UIRenderer::DrawCanvas(target, *canvas, nullptr);
        benchmark::DoNotOptimize(frame.pixelBuffer().Row8(0));
        benchmark::ClobberMemory();
    };
    for (auto _ : state) subject();
    TarnBench::FrameCopy copy(kWidth, kHeight);
    state.counters["x_copy"] = Bench::Measure(subject, copy).Ratio();
#if TARN_HAVE_PIXMAN
    PixmanHud peer;
    Bench::ReportTimeRatio(state, Bench::Measure(subject, peer), 1.5);
#else
    state.SetLabel("pixman not installed: no x_base");
#endif
    World::Get().Reset();
}
BENCHMARK(BM_HudFills)->Unit(benchmark::kMicrosecond);

#if TARN_HAVE_PIXMAN
void BM_PeerPixmanHudFills(benchmark::State& state) {
    PixmanHud peer;
    for (auto _ : state) peer();
}
BENCHMARK(BM_PeerPixmanHudFills)->Unit(benchmark::kMicrosecond);
#endif

constexpr int kBackdropWidth = kWidth / 2, kBackdropHeight = kHeight / 2;
constexpr float kBackdropAlpha = 0.5f;

// Soft gradients and a slow ripple, as a blurred room looks.
Color BackdropTexel(int x, int y) {
    const float fx = static_cast<float>(x) / kBackdropWidth, fy = static_cast<float>(y) / kBackdropHeight;
    return {0.2f + 0.6f * fx, 0.3f + 0.4f * fy, 0.5f + 0.3f * std::sin(fx * 9.0f + fy * 5.0f), 1.0f};
}

#if TARN_HAVE_PIXMAN
struct PixmanBackdrop {
    std::vector<uint32_t> texels =
        std::vector<uint32_t>(static_cast<size_t>(kBackdropWidth) * kBackdropHeight);
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0xFF403020u);
    pixman_image_t* picture = nullptr;
    pixman_image_t* frame = nullptr;
    PixmanBackdrop() {
        for (int y = 0; y < kBackdropHeight; ++y)
            for (int x = 0; x < kBackdropWidth; ++x) {
                const Color c = BackdropTexel(x, y) * kBackdropAlpha;
                auto ch = [](float v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
                };
                texels[static_cast<size_t>(y) * kBackdropWidth + x] =
                    ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
            }
        picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, kBackdropWidth, kBackdropHeight, texels.data(),
                                           kBackdropWidth * 4);
        pixman_transform_t half;
        pixman_transform_init_scale(&half, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
        pixman_image_set_transform(picture, &half);
        pixman_image_set_filter(picture, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(picture, PIXMAN_REPEAT_PAD);
        frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
        Rows(0, kHeight);  // the images' properties are worked out once, before any band reads them
    }
    ~PixmanBackdrop() {
        pixman_image_unref(picture);
        pixman_image_unref(frame);
    }
    void Rows(int first, int end) {
        pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, frame, 0, first, 0, 0, 0, first, kWidth,
                                 end - first);
    }
    void operator()() {
        RowBands::Run(kHeight, [this](int first, int end) { Rows(first, end); });
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
};
#endif

// A clamped picture of `texel(x, y)`.
std::shared_ptr<Texture2D> ClampedPicture(int width, int height, Color (*texel)(int, int)) {
    auto picture = std::make_shared<Texture2D>(width, height);
    picture->wrapMode = TextureWrapMode::Clamp;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture->SetPixel(x, y, texel(x, y));
    picture->Apply();
    return picture;
}

#if !TARN_HAVE_PIXMAN
// Named only: without pixman no peer is measured.
struct PixmanBackdrop;
struct PixmanTurned;
#endif

// Draws the canvas over a 1920x1080 frame for the timed loop, then against a frame copy and
// the pixman peer; puts the band count back and resets the world.
template <class Peer>
void TimeCanvas(benchmark::State& state, Canvas& canvas, int bandsBefore) {
    RenderTexture frame(kWidth, kHeight);
    frame.pixelBuffer().Fill({0.25f, 0.19f, 0.13f, 1});
    auto subject = [&] {
        RenderTarget target(frame);
        UIRenderer::DrawCanvas(target, canvas, nullptr);
        benchmark::DoNotOptimize(frame.pixelBuffer().Row8(0));
        benchmark::ClobberMemory();
    };
    for (auto _ : state) subject();
    TarnBench::FrameCopy copy(kWidth, kHeight);
    state.counters["x_copy"] = Bench::Measure(subject, copy).Ratio();
#if TARN_HAVE_PIXMAN
    Peer peer;
    state.counters["x_pixman"] = Bench::Measure(subject, peer).Ratio();
#else
    state.SetLabel("pixman not installed: no x_pixman");
#endif
    RowBands::SetCount(bandsBefore);
    World::Get().Reset();
}

// Arg: the number of row bands.
void BM_UpscaledBackdrop(benchmark::State& state) {
    World::Get().Reset();
    const int bands = RowBands::count();
    RowBands::SetCount(static_cast<int>(state.range(0)));
    Screen::SetResolution(kWidth, kHeight);
    auto* canvas = GameObject::Create<RectTransform>("Backdrop")->AddComponent<Canvas>();
    auto picture = ClampedPicture(kBackdropWidth, kBackdropHeight, BackdropTexel);
    auto* raw = Place("Blurred", canvas->transform(), {0, 0, kWidth, kHeight})
                    ->gameObject()
                    ->AddComponent<RawImage>();
    raw->SetTexture(picture);
    raw->SetColor({1, 1, 1, kBackdropAlpha});
    TimeCanvas<PixmanBackdrop>(state, *canvas, bands);
}
BENCHMARK(BM_UpscaledBackdrop)->ArgName("bands")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

constexpr int kTurnedWidth = 1024, kTurnedHeight = 512;
constexpr float kTurnedScale = 1.25f, kTurnedDegrees = 17, kTurnedAlpha = 0.75f;

Color TurnedTexel(int x, int y) {
    const float fx = static_cast<float>(x) / kTurnedWidth, fy = static_cast<float>(y) / kTurnedHeight;
    return {0.1f + 0.8f * fx, 0.7f - 0.5f * fy, 0.5f + 0.4f * std::sin(fx * 31.0f) * std::cos(fy * 17.0f),
            1.0f};
}

// The turned rectangle's box on the screen, top-down rows as pixman counts them.
[[maybe_unused]] PixelRect TurnedBox() {
    const double a = kTurnedDegrees * 3.14159265358979323846 / 180.0;
    const double w = kTurnedWidth * kTurnedScale, h = kTurnedHeight * kTurnedScale;
    const int bw = static_cast<int>(std::ceil(w * std::cos(a) + h * std::sin(a)));
    const int bh = static_cast<int>(std::ceil(w * std::sin(a) + h * std::cos(a)));
    return {(kWidth - bw) / 2, (kHeight - bh) / 2, bw, bh};
}

#if TARN_HAVE_PIXMAN
struct PixmanTurned {
    std::vector<uint32_t> texels = std::vector<uint32_t>(static_cast<size_t>(kTurnedWidth) * kTurnedHeight);
    std::vector<uint32_t> pixels = std::vector<uint32_t>(static_cast<size_t>(kWidth) * kHeight, 0xFF403020u);
    pixman_image_t* picture = nullptr;
    pixman_image_t* frame = nullptr;
    PixelRect box = TurnedBox();
    PixmanTurned() {
        for (int y = 0; y < kTurnedHeight; ++y)
            for (int x = 0; x < kTurnedWidth; ++x) {
                const Color c = TurnedTexel(x, y) * kTurnedAlpha;
                auto ch = [](float v) {
                    return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
                };
                texels[static_cast<size_t>(kTurnedHeight - 1 - y) * kTurnedWidth + x] =
                    ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
            }
        picture = pixman_image_create_bits(PIXMAN_a8r8g8b8, kTurnedWidth, kTurnedHeight, texels.data(),
                                           kTurnedWidth * 4);
        // Screen to texels: about the centre, turned back, scaled down, to the picture's centre.
        pixman_f_transform f;
        pixman_f_transform_init_identity(&f);
        pixman_f_transform_translate(&f, nullptr, -kWidth / 2.0, -kHeight / 2.0);
        const double a = kTurnedDegrees * 3.14159265358979323846 / 180.0;
        pixman_f_transform_rotate(&f, nullptr, std::cos(a), std::sin(a));
        pixman_f_transform_scale(&f, nullptr, 1.0 / kTurnedScale, 1.0 / kTurnedScale);
        pixman_f_transform_translate(&f, nullptr, kTurnedWidth / 2.0, kTurnedHeight / 2.0);
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(picture, &t);
        pixman_image_set_filter(picture, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        frame = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
        Rows(0, box.height);  // the images' properties are worked out once, before any band reads them
    }
    ~PixmanTurned() {
        pixman_image_unref(picture);
        pixman_image_unref(frame);
    }
    void Rows(int first, int end) {
        pixman_image_composite32(PIXMAN_OP_OVER, picture, nullptr, frame, box.x, box.y + first, 0, 0, box.x,
                                 box.y + first, box.width, end - first);
    }
    void operator()() {
        RowBands::Run(box.height, [this](int first, int end) { Rows(first, end); });
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
};
#endif

// Arg: the number of row bands.
void BM_TurnedPicture(benchmark::State& state) {
    World::Get().Reset();
    const int bands = RowBands::count();
    RowBands::SetCount(static_cast<int>(state.range(0)));
    Screen::SetResolution(kWidth, kHeight);
    auto* canvas = GameObject::Create<RectTransform>("Turned")->AddComponent<Canvas>();
    auto picture = ClampedPicture(kTurnedWidth, kTurnedHeight, TurnedTexel);
    RectTransform* rt = Place("Picture", canvas->transform(),
                              {0, 0, kTurnedWidth * kTurnedScale, kTurnedHeight * kTurnedScale});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({kWidth / 2.0f, kHeight / 2.0f});
    rt->SetLocalRotation(Quaternion::Euler(0, 0, kTurnedDegrees));
    auto* raw = rt->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(picture);
    raw->SetColor({1, 1, 1, kTurnedAlpha});
    TimeCanvas<PixmanTurned>(state, *canvas, bands);
}
BENCHMARK(BM_TurnedPicture)->ArgName("bands")->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
