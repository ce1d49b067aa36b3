// One frame of the panorama camera controller fed a drag, a gyroscope turn and a pinch, against
// the bare maths of that frame on plain values (the baseline, timed in the same run: x_base
// against a limit). The frame is the whole world tick, so it also pays the event dispatch and the
// late-update list; the counter reports heap allocations per frame, which must stay at zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/World.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Tarn::Utilities::DomainEvents;

constexpr float kDt = 1.0f / 60.0f;

// The frame's maths alone: the drag turn through Euler angles, the angle clamp, the gyroscope
// target, the smoothing slerp and the eased field-of-view step.
struct PlainFrame {
    Quaternion rotation = Quaternion::identity();
    Quaternion target = Quaternion::identity();
    float fov = 60, targetFov = 45;
    int frame = 0;

    static Vector3 Clamp(Vector3 e) {
        const float x = e.x > 180 ? e.x - 360 : e.x;
        return Vector3(std::clamp(x, -60.0f, 60.0f), std::clamp(e.y, 0.0f, 360.0f), 0);
    }
    void operator()() {
        const float sign = (++frame & 1) ? 1.0f : -1.0f;
        const Vector3 dragged = Clamp((Quaternion::Euler(0, 0.5f * sign, 0) * rotation).eulerAngles());
        target = Quaternion::Euler(dragged.x, dragged.y, 0);
        const Vector3 gyro = Clamp((Quaternion::Euler(0.2f * sign, 0, 0) * target).eulerAngles());
        target = Quaternion::Euler(gyro.x, gyro.y, 0);
        rotation = Quaternion::Slerp(rotation, target, std::clamp(10 * kDt, 0.0f, 1.0f));
        targetFov = std::clamp(targetFov + 0.5f * sign, 30.0f, 60.0f);
        const float step = Engine::Easing::Evaluate(Engine::Ease::Linear, std::clamp(5 * kDt, 0.0f, 1.0f));
        fov += (targetFov - fov) * step;
        benchmark::DoNotOptimize(rotation);
        benchmark::DoNotOptimize(fov);
    }
};

struct ControllerFrame {
    int frame = 0;
    void operator()() {
        const float sign = (++frame & 1) ? 1.0f : -1.0f;
        DomainEvents::Raise(Tarn::Inputs::InputDragEvent{Vector3(0.5f * sign, 0, 0)});
        DomainEvents::Raise(Tarn::Inputs::InputMotionEvent{Vector3(0.2f * sign, 0, 0)});
        DomainEvents::Raise(Tarn::Inputs::InputZoomEvent{0.5f * sign});
        Engine::World::Get().Tick(kDt);
    }
};

bool MountDemoPack() {
    const auto source = std::filesystem::path(__FILE__).parent_path().parent_path();
    for (const auto& pack : {source / "content" / "demo", std::filesystem::path("content/demo"),
                             std::filesystem::path("../content/demo")})
        if (std::filesystem::is_directory(pack) && Engine::ContentPack::Mount(pack.string())) return true;
    return false;
}

void BM_CameraControllerFrame(benchmark::State& state) {
    Engine::Debug::SetEcho(false);
    static bool built = false;
    if (!built) {
        if (!MountDemoPack() || !Tarn::Settings::SettingManager::I()->Game()) {
            state.SkipWithError("the demo content pack was not found");
            return;
        }
        Tarn::UpdateManager::I();
        auto* go = Engine::GameObject::Create("PanoramaCamera");
        go->AddComponent<Engine::Camera>()->SetFieldOfView(60);
        go->AddComponent<Tarn::Controllers::CameraController>();
        Engine::World::Get().Tick(kDt);
        // A frame that must turn the camera, or the measure would time an idle controller.
        DomainEvents::Raise(Tarn::Inputs::InputDragEvent{Vector3(30, 0, 0)});
        Engine::World::Get().Tick(kDt);
        if (std::abs(go->transform()->eulerAngles().y - 30) > 0.5f) {
            state.SkipWithError("the controller did not take the drag");
            return;
        }
        built = true;
    }
    ControllerFrame subject;
    for (int i = 0; i < 8; ++i) subject();  // settle every list and buffer first
    const long before = g_allocations.load();
    for (auto _ : state) subject();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
    PlainFrame plain;
    Bench::ReportTimeRatio(state, Bench::Measure(subject, plain), 4.0);
}
BENCHMARK(BM_CameraControllerFrame);

}  // namespace
