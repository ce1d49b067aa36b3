// A 1280 x 720 camera view of a 4096 x 2048 equirectangular panorama (RGB24 and RGBA32 images),
// against a plain per-pixel copy of a frame of the same size (one read and one write per pixel;
// x_copy) and, when OpenCV is installed (tools/install-deps.sh --bench), against cv::remap of
// the same view from a precomputed map, bilinear, one thread (x_base, limit 1.0), both timed in
// the same run. PNG encoding of that frame (RGB24 and RGBA32 textures).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#if TARN_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include "bench/FrameCopy.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/PanoramaSampler.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftwareRenderer.h"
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


#if TARN_HAVE_OPENCV
// cv::remap of the same view: the map holds each pixel's panorama position (x wraps).
struct Remap {
    cv::Mat source, map, result;
    Remap(Camera* cam, const Texture2D& panorama) {
        const PixelBuffer& p = panorama.pixelBuffer();
        const int ch = p.channels();
        source = cv::Mat(p.height(), p.width(), ch == 3 ? CV_8UC3 : CV_8UC4);
        for (int y = 0; y < p.height(); ++y)
            std::memcpy(source.ptr(y), p.Row8(y), static_cast<size_t>(p.width() * ch));
        map = cv::Mat(kHeight, kWidth, CV_32FC2);
        PanoramaView v = SoftwareRenderer::ViewOf(*cam);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float nx = (2.0f * (static_cast<float>(x) + 0.5f) / kWidth - 1.0f) * v.tanX;
                float ny = (1.0f - 2.0f * (static_cast<float>(y) + 0.5f) / kHeight) * v.tanY;
                Vector2 uv = PanoramaSampler::DirectionToUV(v.forward + v.right * nx + v.up * ny);
                map.at<cv::Vec2f>(y, x) = {uv.x * static_cast<float>(p.width()) - 0.5f,
                                           uv.y * static_cast<float>(p.height()) - 0.5f};
            }
        cv::setNumThreads(1);
    }
    void operator()() {
        cv::remap(source, result, map, cv::noArray(), cv::INTER_LINEAR, cv::BORDER_WRAP);
        benchmark::DoNotOptimize(result.data);
    }
};
#endif

void BM_PanoramaView(benchmark::State& state) {
    auto panorama = MakePanorama(state.range(0) == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    Camera* cam = MakeCamera(panorama);
    for (auto _ : state) {
        cam->Render();
        benchmark::DoNotOptimize(cam->targetTexture()->pixelBuffer().Row8(0));
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    auto render = [&] {
        cam->Render();
        benchmark::DoNotOptimize(cam->targetTexture()->pixelBuffer().Row8(0));
    };
    TarnBench::FrameCopy copy(kWidth, kHeight);
    state.counters["x_copy"] = Bench::Measure(render, copy, 5).Ratio();
#if TARN_HAVE_OPENCV
    Remap remap(cam, *panorama);
    Bench::ReportTimeRatio(state, Bench::Measure(render, remap, 5), 1.0);
    // A view whose heading changes every frame (a full turn in 720 frames): what a frame costs
    // while the player looks around, against the same remap. And one whose pitch changes every
    // frame (two pitches in turns), which keeps no sample positions.
    int frame = 0;
    auto turning = [&] {
        frame = (frame + 1) % 720;
        cam->transform()->SetRotation(Quaternion::Euler(-20, 35.0f + 0.5f * static_cast<float>(frame), 0));
        render();
    };
    state.counters["x_base_turning"] = Bench::Measure(turning, remap, 5).Ratio();
    bool low = false;
    auto tilting = [&] {
        low = !low;
        cam->transform()->SetRotation(Quaternion::Euler(low ? -20.5f : -20.0f, 35, 0));
        render();
    };
    state.counters["x_base_tilting"] = Bench::Measure(tilting, remap, 5).Ratio();
    cam->transform()->SetRotation(Quaternion::Euler(-20, 35, 0));
#endif
}
BENCHMARK(BM_PanoramaView)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_PlainFrameCopy(benchmark::State& state) {
    TarnBench::FrameCopy copy(kWidth, kHeight);
    for (auto _ : state) copy();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PlainFrameCopy)->Unit(benchmark::kMillisecond);

#if TARN_HAVE_OPENCV
void BM_PeerOpenCvRemap(benchmark::State& state) {
    auto panorama = MakePanorama(state.range(0) == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
    Remap remap(MakeCamera(panorama), *panorama);
    for (auto _ : state) remap();
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_PeerOpenCvRemap)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
#endif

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
