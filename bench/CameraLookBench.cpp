// One frame of 50 enabled camera looks, each facing its target, against the bare angle to the
// same 50 targets worked out in a plain loop (the limit: what is left is the frame loop, the
// per-frame subscriptions, the state machine and the hooks).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "bench/PairedRatio.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "game/NPs/NPCameraLookHandler.h"
#include "game/NPs/NPSearcher.h"
#include "game/Transitions/TransitionHandler.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"
#include "game/View/ViewSetup.h"
#include "game/View/VirtualCameraSettings.h"

using namespace Tarn;

namespace {

constexpr int kLooks = 50;

// Builds the view around a prefab parsed from inline JSON, so the benchmark needs no content pack
// on disk.
std::shared_ptr<View> PanoramaView() {
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "PanoramaCam",
        "components": [{"$type": "Camera"}, {"$type": "ViewCamera"}]})"));
    auto view = std::make_shared<View>();
    view->SetName("Panorama");
    view->cameraPrefab = std::make_shared<Engine::Prefab>(tree, "PanoramaCam");
    view->defaultVisble = true;
    return view;
}

void BM_CameraLookFrame(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    Engine::World& world = Engine::World::Get();
    // The world is one shared instance, so objects left by an earlier benchmark would otherwise be
    // ticked and timed here too.
    world.Reset();
    auto setup = std::make_shared<ViewSetup>();
    setup->views = {PanoramaView()};
    auto* views = Engine::GameObject::Create("ViewManager")->AddComponent<ViewManager>();
    views->m_viewSetup = setup;
    views->m_vcamSetting = std::make_shared<VirtualCameraSettings>();
    // The setup, the settings and the default view are all assigned before Init, and one tick runs
    // before the active view's camera is read.
    views->Default = setup->views.front();
    views->Init(std::make_shared<TransitionHandler>());
    world.Tick();
    Engine::Transform* camera = views->activeView()->camera()->transform();

    // Targets spread within 30 degrees of the camera's facing; the looks never fill (no gain), so
    // every frame of theirs is a whole progressing frame.
    std::vector<Engine::Transform*> targets;
    std::vector<NPs::NPCameraLookHandler*> looks;
    for (int i = 0; i < kLooks; ++i) {
        auto* target = Engine::GameObject::Create("Target")->transform();
        // Integer division and remainder lay the targets out as five rows of ten, 3 degrees apart:
        // i = 0 gives yaw -15 and pitch -6, i = 25 lies dead ahead, i = 49 gives yaw 12 and pitch
        // 6.
        const float yaw = (i % 10 - 5) * 3.0f, pitch = (i / 10 - 2) * 3.0f;
        target->SetPosition(camera->position() +
                            Engine::Quaternion::Euler(pitch, yaw, 0) * Engine::Vector3(0, 0, 5));
        targets.push_back(target);
        auto* go = Engine::GameObject::Create("Look");
        // Kept inactive until the target and speed are set, so the look never becomes active with
        // its default values.
        go->SetActive(false);
        auto* look = go->AddComponent<NPs::NPCameraLookHandler>();
        look->target = Engine::Ref<Engine::Transform>(target);
        look->increasementSpeed = 0;
        go->SetActive(true);
        looks.push_back(look);
    }
    world.Tick();
    world.Tick();
    // A look in another state would do different work each frame, and the ratio would no longer
    // describe fifty progressing looks.
    for (auto* look : looks)
        if (look->currentState() != NPs::NPCameraLookBase::State::Progressing) {
            state.SkipWithError("a look is not progressing");
            return;
        }
    auto frame = [&world] { world.Tick(); };

    // Allocated once out here, so the baseline pays for the maths and not for the heap.
    std::vector<float> degrees(kLooks);
    auto plain = [&] {
        const Engine::Vector3 facing = camera->rotation().eulerAngles();
        const Engine::Vector3 from = camera->position();
        for (int i = 0; i < kLooks; ++i) {
            const Engine::Vector3 look =
                Engine::Quaternion::LookRotation(targets[i]->position() - from).eulerAngles();
            // Angles either side of zero differ by almost a full circle: 357 - 3 is 354 for a turn
            // of only 6 degrees, so both differences are wrapped before they are squared.
            const float pitch = NPs::NPSearcher::AdjustDegreesTo180Range(facing.x - look.x);
            const float yaw = NPs::NPSearcher::AdjustDegreesTo180Range(facing.y - look.y);
            degrees[i] = std::sqrt(pitch * pitch + yaw * yaw);
        }
        // Nothing reads the results, so without this the compiler could drop the whole loop.
        benchmark::DoNotOptimize(degrees.data());
    };
    for (auto _ : state) frame();
    Bench::ReportTimeRatio(state, Bench::Measure(frame, plain, 9, 5e-3), 3);
    // Comes after the measuring, because both lambdas still use the world's objects through raw
    // pointers.
    world.Reset();
}
BENCHMARK(BM_CameraLookFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
