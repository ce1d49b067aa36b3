// One physics step of the barbecue maze's piece dragged straight at a wall: the straight ray
// (blocked), the ten rays of the fan, and the swept move run by the step listener, against
// eleven bare 2-D ray casts of the same lengths from the same place, in the same run. The piece
// sits at the closed end of a corridor just wide enough for it, so every ray meets a wall, the
// fan's farthest obstacle is taken and the move stays blocked: each step costs the same.
// x_base against a limit of 1.5, and the heap allocations of one step ("allocs", expected 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/Puzzles/BBQ/BbqRayFan.h"
#include "game/Puzzles/BBQ/PuzzleBBQDraggable.h"

using namespace Engine;
using Tarn::Puzzles::PuzzleBBQDraggable;

namespace {

// In the units the piece's defaults are made for (a ray of 1 straight on, a fan of 2).
constexpr float kRadius = 0.36f;  // the octagon's corners; its sides are 0.333 from the middle
constexpr float kStep = 0.05f;    // one drag step's length

struct Scene {
    PuzzleBBQDraggable* piece = nullptr;
    Vector2 origin;
    Scene() {
        Screen::SetResolution(1920, 1080);
        auto* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        auto wall = [&](Vector2 at, Vector2 size) {
            auto* go = GameObject::Create<RectTransform>("Wall", canvas->transform());
            go->transform()->SetLocalPosition({at.x, at.y, 0});
            go->AddComponent<BoxCollider2D>()->SetSize(size);
        };
        // A corridor 0.68 high, closed at x = 0.
        wall({0.2f, 0}, {0.4f, 4});
        wall({-3, 0.54f}, {6, 0.4f});
        wall({-3, -0.54f}, {6, 0.4f});
        auto* go = GameObject::Create<RectTransform>("Piece", canvas->transform());
        go->transform()->SetLocalPosition({-0.4f, 0, 0});
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({0.8f, 0.8f});
        go->AddComponent<Image>();
        std::vector<Vector2> octagon;
        for (int i = 0; i < 8; ++i) {
            const float a = 3.14159265f / 8 + static_cast<float>(i) * 3.14159265f / 4;
            octagon.push_back({kRadius * std::cos(a), kRadius * std::sin(a)});
        }
        go->AddComponent<PolygonCollider2D>()->SetPoints(octagon);
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetFreezeRotation(true);
        piece = go->AddComponent<PuzzleBBQDraggable>();
        piece->Initialize();
        Physics2D::SetAutoSimulation(false);
        World::Get().RunFrames(2);
        for (int i = 0; i < 20; ++i) Step();  // pressed into its corner
        const Vector3 p = go->transform()->position();
        origin = {p.x, p.y};
    }
    void Step() {
        piece->AccumulateDrag({1, 0}, kStep);
        PhysicsWorld2D::Get().Step(PhysicsWorld2D::Get().fixedDeltaTime);
    }
    // The same casts with nothing else: the straight one and the fan's ten.
    void Casts() {
        benchmark::DoNotOptimize(
            Physics2D::Raycast(origin, {1, 0}, 1, Physics2D::DefaultRaycastLayers, piece->gameObject()));
        for (int i = 0; i < piece->numRays; ++i) {
            const Vector2 r = Tarn::Puzzles::RotateDirection(
                {1, 0}, Tarn::Puzzles::FanAngle(i, piece->numRays, piece->angleRange));
            benchmark::DoNotOptimize(Physics2D::Raycast(
                origin, r, piece->rayDistance, Physics2D::DefaultRaycastLayers, piece->gameObject()));
        }
    }
};

void BM_BarbecueDragStep(benchmark::State& state) {
    static Scene scene;
    auto step = [] { scene.Step(); };
    auto casts = [] { scene.Casts(); };
    for (int i = 0; i < 100; ++i) step();
    const long before = g_allocations.load();
    for (auto _ : state) step();
    const long after = g_allocations.load();
    state.counters["allocs"] =
        state.iterations() ? static_cast<double>(after - before) / static_cast<double>(state.iterations())
                           : 0;
    const Vector3 p = scene.piece->transform()->position();
    state.counters["moved"] = std::abs(p.x - scene.origin.x) + std::abs(p.y - scene.origin.y);
    Bench::ReportTimeRatio(state, Bench::Measure(step, casts), 1.5);
}
BENCHMARK(BM_BarbecueDragStep);

}  // namespace
