// One frame of dragging a chip across a 24-chip jigsaw: the chip follows the finger (drag box
// included) and the physics step reports the chips it touches through their composite triggers,
// against the same frame with every chip's collider switched off (the same drag, a step with
// nothing to test), in the same run. x_base against a limit of 2, and the heap allocations of one
// frame ("allocs", expected 0).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/physics2d/CompositeCollider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Jigsaw/JigsawChip.h"

using namespace Engine;
using Tarn::Puzzles::JigsawChip;
using Tarn::Puzzles::JigsawChipEdge;

namespace {

constexpr int kCols = 6;
constexpr int kRows = 4;
constexpr float kW = 200;
constexpr float kH = 160;
constexpr float kTorn = 20;

// 24 chips laid out as the finished picture (neighbours' torn edges overlap), the dragged one
// among them.
struct Scene {
    std::vector<JigsawChip*> chips;
    std::vector<Vector2> points;
    JigsawChip* dragged = nullptr;
    Scene() {
        Screen::SetResolution(1920, 1080);
        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto* root = GameObject::Create<RectTransform>("Jigsaw", canvas->transform());
        auto* box = root->AddComponent<JigsawChipEdge>();
        box->Edge = {900, 500};
        std::vector<Ref<JigsawChip>> refs;
        for (int i = 0; i < kCols * kRows; ++i) {
            auto* go = GameObject::Create<RectTransform>("Chip", root->transform());
            auto* rt = static_cast<RectTransform*>(go->transform());
            rt->SetSizeDelta({kW, kH});
            rt->SetLocalPosition({(static_cast<float>(i % kCols) - 2.5f) * kW,
                                  (static_cast<float>(i / kCols) - 1.5f) * kH, 0});
            go->AddComponent<Image>();
            auto* outline = go->AddComponent<PolygonCollider2D>();
            outline->SetPoints({{-kW / 2 - kTorn, -kH / 2 - kTorn},
                                {kW / 2 + kTorn, -kH / 2 - kTorn},
                                {kW / 2 + kTorn, kH / 2 + kTorn},
                                {-kW / 2 - kTorn, kH / 2 + kTorn}});
            outline->SetUsedByComposite(true);
            auto* body = go->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetGravityScale(0);
            go->AddComponent<CompositeCollider2D>()->SetIsTrigger(true);
            auto* chip = go->AddComponent<JigsawChip>();
            chip->ItemKey = "Chip" + std::to_string(i);
            chip->m_paramEdge = box;
            chip->m_endPos = go->transform();  // laid out as the finished picture
            chips.push_back(chip);
            refs.emplace_back(chip);
        }
        for (JigsawChip* c : chips) c->Init(refs);
        dragged = chips[0];
        World::Get().RunFrames(2);
        // The finger sweeps over the picture and back in 6 px moves.
        for (float x = 160; x < 1760; x += 6) points.emplace_back(x, 300 + 0.2f * (x - 160));
        for (float x = 1760; x > 160; x -= 6) points.emplace_back(x, 620 - 0.2f * (1760 - x));
    }
    void SetColliders(bool on) {
        for (JigsawChip* c : chips)
            if (c != dragged) c->Collider()->SetEnabled(on);
    }
};

void BM_JigsawDragFrame(benchmark::State& state) {
    static Scene scene;
    PointerEventData data;
    size_t k = 0;
    auto& physics = PhysicsWorld2D::Get();
    const float dt = physics.fixedDeltaTime;
    auto frame = [&] {
        data.position = scene.points[k++ % scene.points.size()];
        scene.dragged->OnDrag(data);
        physics.Step(dt);
    };
    // Warm: every pair the sweep makes has been met once.
    for (size_t i = 0; i < 2 * scene.points.size(); ++i) frame();
    long before = g_allocations.load();
    for (auto _ : state) frame();
    long after = g_allocations.load();
    state.counters["allocs"] =
        state.iterations() ? static_cast<double>(after - before) / static_cast<double>(state.iterations())
                           : 0;
    // The two sides alternate batch by batch, each after switching the colliders and a few
    // frames to settle the contacts; the medians are compared.
    std::vector<double> with, without;
    for (int i = 0; i < 9; ++i) {
        for (bool on : {true, false}) {
            scene.SetColliders(on);
            for (int w = 0; w < 50; ++w) frame();
            const long n = Bench::Detail::BatchSize(frame, 2e-3);
            (on ? with : without).push_back(Bench::Detail::TimeCalls(frame, n) / static_cast<double>(n));
        }
    }
    Bench::Paired p{Bench::Detail::Median(with), Bench::Detail::Median(without)};
    scene.SetColliders(true);
    Bench::ReportTimeRatio(state, p, 2.0);
}
BENCHMARK(BM_JigsawDragFrame);

}  // namespace
