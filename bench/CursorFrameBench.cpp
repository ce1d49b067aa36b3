// One late frame of the software cursor over the demo's in-game UI (the hover cast, the hoverable
// lookup, the picture choice and the rest test), against the bare event-system raycast at the same
// point (the limit).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/loop/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/InputManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/Cursor/CursorHandler.h"
#include "game/UI/Layer/UILayer.h"
#include "game/UI/UIManager.h"

namespace {

using namespace Tarn::UI;

// Builds the UI once and keeps plain pointers to the cursor and the event system, which the
// benchmark uses without looking them up again.
struct Scene {
    CursorHandler* cursor = nullptr;
    Engine::EventSystem* es = nullptr;
    // The centre of the 1920 x 1080 screen set below. The mouse and the bare raycast both take it,
    // so the two sides of the ratio test the same spot.
    Engine::Vector2 point{960, 540};

    Scene() {
        Engine::Debug::SetEcho(false);
        // Comes before any object is created, since the pointers kept here must refer to objects
        // of the world as it is after the reset.
        Engine::World::Get().Reset();
        Engine::Screen::SetResolution(1920, 1080);
        Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo");
        Tarn::Settings::LoadStartupSettings();
        auto* rig = Engine::GameObject::Create("Input");
        auto* input = rig->AddComponent<Tarn::Inputs::InputManager>();
        // The handler is assigned before Init runs on the input manager.
        input->m_gamepadHandler = rig->AddComponent<Tarn::Inputs::GamepadHandler>();
        input->Init(false);
        UIManager* ui = Engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        for (LayerType type : {LayerType::Overall, LayerType::Upper, LayerType::Middle, LayerType::Lower}) {
            Engine::GameObject* go = Engine::GameObject::Create("Layer");
            go->AddComponent<Engine::Canvas>();
            UILayer* layer = go->AddComponent<UILayer>();
            layer->Layer = type;
            // Pointers to the layer's own fields, so the assignment through slot fills them in
            // place. Four layers with three slots each make 16 objects, all in place before the UI
            // loads below.
            for (Engine::Ref<Engine::GameObject>* slot : {&layer->Common, &layer->Outgame, &layer->Ingame}) {
                Engine::GameObject* child = Engine::GameObject::Create("Slot");
                child->transform()->SetParent(go->transform());
                *slot = child;
            }
            ui->m_layers.emplace_back(layer);
        }
        ui->LoadCommon({});
        ui->LoadIngame({});
        Engine::Input::SetMousePosition(point);
        // The mouse is placed first, so these frames already run with the pointer at the measured
        // point; the cursor and event system are fetched only afterwards.
        Engine::World::Get().RunFrames(3);
        cursor = ui->Cursor();
        es = input->raycastHandler().eventSystem();
    }
};

void BM_CursorLateFrame(benchmark::State& state) {
    // Static because the benchmark library may call this function several times while it settles
    // the iteration count; the scene is built on the first call only.
    static Scene scene;
    Engine::PointerEventData data;
    data.position = scene.point;
    std::vector<Engine::RaycastResult> hits;
    for (auto _ : state) {
        scene.cursor->InternalUpdate();
        benchmark::DoNotOptimize(scene.cursor->currentCursor());
    }
    auto frame = [&] { scene.cursor->InternalUpdate(); };
    auto cast = [&] {
        // Clearing keeps the vector's capacity, so repeated casts need not pay for growing it
        // again.
        hits.clear();
        scene.es->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    };
    // One cast up front fills hits for the counter, which shows how much UI lay under the point; a
    // count of 0 would mean the ratio was taken over empty screen.
    cast();
    state.counters["hits"] = static_cast<double>(hits.size());
    Bench::ReportTimeRatio(state, Bench::Measure(frame, cast), 20.0);
}
BENCHMARK(BM_CursorLateFrame);

}  // namespace
