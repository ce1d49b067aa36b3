// One drag step of a held item icon sweeping over the targets (smooth-damped follow, the
// event-system raycast, the hover bookkeeping over 20 drop targets, the out-of-bar event) against
// the bare event-system raycast at the same point. x_base against a limit of 12: moving the icon
// every step invalidates the cached rectangles of its canvas, which the next raycast rebuilds.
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
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemObject.h"

using namespace Engine;

namespace {

GameObject* Place(const char* name, Transform* parent, Rect r) {
    auto* go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta({r.width, r.height});
    rt->SetAnchoredPosition({r.x, r.y});
    go->AddComponent<Image>();
    return go;
}

// The in-game UI (HUD strip, bar, text panels) on one canvas, 20 drop targets in a grid over the
// puzzle canvas, and the icon being dragged.
struct Scene {
    Tarn::Items::ItemObject* icon = nullptr;
    Tarn::Inputs::TarnRaycastHandler* raycast = nullptr;
    std::vector<Vector2> points;
    Scene() {
        Screen::SetResolution(1920, 1080);
        auto* es = GameObject::Create("EventSystem");
        es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        auto* ui = GameObject::Create<RectTransform>("IngameUI");
        ui->AddComponent<Canvas>()->SetSortingOrder(10);
        ui->AddComponent<GraphicRaycaster>();
        Place("Bar", ui->transform(), Rect(0, 0, 1920, 160));
        for (int i = 0; i < 4; ++i) Place("Slot", ui->transform(), Rect(100.0f + 180.0f * i, 20, 140, 120));
        Place("Camera", ui->transform(), Rect(1760, 920, 120, 120));
        Place("Photos", ui->transform(), Rect(1620, 920, 120, 120));
        auto* puzzle = GameObject::Create<RectTransform>("Puzzle");
        puzzle->AddComponent<Canvas>()->SetSortingOrder(0);
        puzzle->AddComponent<GraphicRaycaster>();
        Place("Background", puzzle->transform(), Rect(0, 0, 1920, 1080));
        for (int i = 0; i < 20; ++i) {
            Rect r(200.0f + 320.0f * static_cast<float>(i % 5), 250.0f + 180.0f * static_cast<float>(i / 5),
                   200, 140);
            auto* target =
                Place("Target", puzzle->transform(), r)->AddComponent<Tarn::Items::ItemInteractivable>();
            target->m_interactivable = true;
            target->AllowItems = {"Item/Ch1/Key"};
        }
        auto* held = Place("Icon", ui->transform(), Rect(120, 30, 100, 100));
        held->GetComponent<Image>()->SetRaycastTarget(false);
        icon = held->AddComponent<Tarn::Items::ItemObject>();
        icon->Key = "Item/Ch1/Key";
        raycast = &Tarn::Inputs::InputManager::I()->raycastHandler();
        // A finger sweeping across the grid in 8 px moves, a row at a time.
        for (int row = 0; row < 4; ++row)
            for (float x = 150; x < 1750; x += 8)
                points.emplace_back(x, 320.0f + 180.0f * static_cast<float>(row));
    }
};

void BM_ItemDragStep(benchmark::State& state) {
    static Scene scene;
    PointerEventData data;
    std::vector<RaycastResult> hits;
    size_t k = 0;
    for (auto _ : state) {
        data.position = scene.points[k++ % scene.points.size()];
        scene.icon->OnDrag(data);
    }
    auto step = [&] {
        data.position = scene.points[k++ % scene.points.size()];
        scene.icon->OnDrag(data);
    };
    auto bare = [&] {
        data.position = scene.points[k++ % scene.points.size()];
        hits.clear();
        scene.raycast->GetEventSystemCast(data, hits);
        benchmark::DoNotOptimize(hits.data());
    };
    Bench::ReportTimeRatio(state, Bench::Measure(step, bare), 12.0);
}
BENCHMARK(BM_ItemDragStep);

}  // namespace
