// The UI raycast of the event system over 500 graphics in 10 overlay canvases (sorted hits,
// canvas groups and raycast filters included), against a plain loop that tests the same 500
// screen rectangles for containment (the baseline, timed in the same run: x_base against a limit
// of 5).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/StandaloneInputModule.h"

using namespace Engine;

namespace {
// Builds a fixed scene of images and measures a cast through the event system against testing the
// same rectangles directly. Layout and Points are pure arithmetic, so the scene and the plain loop
// get identical rectangles and query points on every run. Scene turns the rectangles into canvases
// and images; the benchmarks then step through the points cyclically and report the average hits
// per cast beside the time.
constexpr int kCanvases = 10;
constexpr int kPerCanvas = 50;

// Rectangles spread over a 1920 x 1080 screen, overlapping in clusters.
std::vector<Rect> Layout() {
    std::vector<Rect> rects;
    for (int c = 0; c < kCanvases; ++c)
        for (int i = 0; i < kPerCanvas; ++i) {
            // Positions stay below 1700 and 900 and the largest size is 200 by 140, so every
            // rectangle ends inside the screen. For c = 1 and i = 20, x is 1971 % 1700 = 271, y is
            // 1131 % 900 = 231 and the size is 120 by 110.
            float x = static_cast<float>((i * 97 + c * 31) % 1700);
            float y = static_cast<float>((i * 53 + c * 71) % 900);
            rects.emplace_back(x, y, 120.0f + static_cast<float>(i % 5) * 20,
                               80.0f + static_cast<float>(c % 3) * 30);
        }
    return rects;
}

std::vector<Vector2> Points() {
    std::vector<Vector2> pts;
    for (int i = 0; i < 64; ++i)
        pts.emplace_back(static_cast<float>((i * 211) % 1920), static_cast<float>((i * 137) % 1080));
    return pts;
}

struct Scene {
    EventSystem* es = nullptr;
    Scene() {
        Screen::SetResolution(1920, 1080);
        auto* go = GameObject::Create("EventSystem");
        es = go->AddComponent<EventSystem>();
        go->AddComponent<StandaloneInputModule>();
        std::vector<Rect> rects = Layout();
        for (int c = 0; c < kCanvases; ++c) {
            auto* cgo = GameObject::Create<RectTransform>("Canvas");
            auto* canvas = cgo->AddComponent<Canvas>();
            canvas->SetSortingOrder(c);
            cgo->AddComponent<GraphicRaycaster>();
            for (int i = 0; i < kPerCanvas; ++i) {
                // Layout lists the rectangles canvas by canvas, so i = 3 on canvas 2 takes index
                // 103.
                const Rect& r = rects[static_cast<size_t>(c * kPerCanvas + i)];
                auto* g = GameObject::Create<RectTransform>("g", cgo->transform());
                auto* rt = static_cast<RectTransform*>(g->transform());
                // With both anchors and the pivot at the origin corner, the size delta is the full
                // size and the anchored position is that corner, which keeps the image on its
                // Layout rectangle.
                rt->SetAnchorMin({0, 0});
                rt->SetAnchorMax({0, 0});
                rt->SetPivot({0, 0});
                rt->SetSizeDelta({r.width, r.height});
                rt->SetAnchoredPosition({r.x, r.y});
                g->AddComponent<Image>();
            }
        }
    }
};

// The baseline: the same 500 screen rectangles tested for containment.
struct Containment {
    std::vector<Rect> rects = Layout();
    std::vector<Vector2> pts = Points();
    size_t k = 0;
    int operator()() {
        Vector2 p = pts[k++ % pts.size()];
        int n = 0;
        // There is no early exit, so the cost is 500 tests whatever the point hits.
        for (const Rect& r : rects) n += r.Contains(p) ? 1 : 0;
        benchmark::DoNotOptimize(n);
        return n;
    }
};

void BM_UiRaycastAll(benchmark::State& state) {
    // Static, because a second call of this function would otherwise add another 500 images to the
    // world.
    static Scene scene;
    std::vector<Vector2> pts = Points();
    PointerEventData data;
    std::vector<RaycastResult> hits;
    size_t k = 0, total = 0;
    for (auto _ : state) {
        data.position = pts[k++ % pts.size()];
        scene.es->RaycastAll(data, hits);
        total += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits/cast"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
    Containment plain;
    auto cast = [&] {
        data.position = pts[k++ % pts.size()];
        scene.es->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    };
    Bench::ReportTimeRatio(state, Bench::Measure(cast, [&] { plain(); }), 5.0);
}
BENCHMARK(BM_UiRaycastAll);

void BM_PlainRectContainment(benchmark::State& state) {
    Containment plain;
    size_t total = 0;
    // The iteration count need not be a multiple of the 64 points, so this average can differ
    // slightly from the raycast's even where both hit the same rectangles.
    for (auto _ : state) total += static_cast<size_t>(plain());
    state.counters["hits/cast"] =
        benchmark::Counter(static_cast<double>(total) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlainRectContainment);
}  // namespace
