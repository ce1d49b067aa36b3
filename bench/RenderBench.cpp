// A 1280 x 720 camera view of a 4096 x 2048 equirectangular panorama (RGB24 and RGBA32 images),
// against a plain per-pixel copy of a frame of the same size (the limit: one read and one write
// per pixel); PNG encoding of that frame (RGB24 and RGBA32 textures).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"

namespace {
using namespace Engine;

constexpr int kWidth = 1280, kHeight = 720;

// A panorama with detail everywhere (no flat areas the caches would favour).
std::shared_ptr<Texture2D> MakePanorama(TextureFormat format) {
    auto t = std::make_shared<Texture2D>(4096, 2048, format);
    PixelBuffer& p = t->pixelBuffer();
    const int ch = p.channels();
    for (int y = 0; y < p.height(); ++y) {
        uint8_t* row = p.Row8(y);
        for (int x = 0; x < p.width(); ++x)
            for (int k = 0; k < ch; ++k)
                row[x * ch + k] = static_cast<uint8_t>((x * (k + 1) + y * (3 - k)) ^ (x >> 4));
    }
    return t;
}

Camera* MakeCamera(std::shared_ptr<Texture2D> panorama) {
    static Camera* cam = nullptr;
    if (!cam) {
        cam = GameObject::Create("bench camera")->AddComponent<Camera>();
        cam->SetTargetTexture(std::make_shared<RenderTexture>(kWidth, kHeight));
    }
    cam->transform()->SetRotation(Quaternion::Euler(-20, 35, 0));
    cam->SetFieldOfView(60);
    RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(std::move(panorama)));
    return cam;
}

void BM_PanoramaView(benchmark::State& state) {
    Camera* cam =
        MakeCamera(MakePanorama(state.range(0) == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32));
    for (auto _ : state) {
        cam->Render();
        benchmark::DoNotOptimize(cam->targetTexture()->pixelBuffer().Row8(0));
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PanoramaView)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// The limit: every pixel read from one frame and written to another.
void BM_PlainFrameCopy(benchmark::State& state) {
    std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x11223344u), to(from.size());
    for (auto _ : state) {
        for (size_t i = 0; i < from.size(); ++i) to[i] = from[i];
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

void BM_EncodeFramePng(benchmark::State& state) {
    Camera* cam = MakeCamera(MakePanorama(TextureFormat::RGB24));
    cam->Render();
    Texture2D frame(kWidth, kHeight, state.range(0) == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.pixelBuffer().Set32(x, y, cam->targetTexture()->pixelBuffer().Get32(x, y));
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> png = ImageConversion::EncodeToPNG(frame);
        bytes = png.size();
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["png_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeFramePng)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
