// One frame of the gamepad broadcaster to a receiver of every gamepad call, with every control
// active (both sticks, the d-pad, and the trigger, face, option and shoulder buttons pressed this frame,
// both analogue triggers), against calling the same receiver operations directly with the same
// values (the limit). The counters report the ratio and heap allocations per frame, which must
// stay at zero.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "bench/PairedRatio.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/loop/World.h"
#include "engine/ui/Screen.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputAction/InputActions.h"
#include "game/Input/InputManager.h"

namespace {
using namespace Tarn::Inputs;
using Engine::Vector2;

// Sums what it is given, so no call can be dropped.
class Receiver : public ICompletedGamepadReciever, public IBackTarget {
public:
    float sum = 0;
    int presses = 0;
    void OnRightStick(Vector2 v) override { sum += v.x + v.y; }
    void OnLeftStick(Vector2 v) override { sum += v.x - v.y; }
    void OnDPad(Vector2 v) override { sum += v.x; }
    void OnTrigger() override { ++presses; }
    void OnTriggerRelease() override { --presses; }
    void OnNorthButton() override { ++presses; }
    void OnWestButton() override { ++presses; }
    void OnOptionButton() override { ++presses; }
    void OnLeftButtonPress() override { ++presses; }
    void OnLeftButtonRelease() override { --presses; }
    void OnRightButtonPress() override { ++presses; }
    void OnRightButtonRelease() override { --presses; }
    void OnLeftTrigger(float v) override { sum += v; }
    void OnRightTrigger(float v) override { sum -= v; }
    BackPriority Priority() const override { return BackPriority::Dialog; }
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override { return Engine::Task<bool>::FromResult(true); }
    Engine::Task<void> OnBackStart() override { return Engine::Task<void>::CompletedTask(); }
    std::string ToString() const override { return "Receiver"; }
};

// The input rig with a connected gamepad whose every control is held, the receiver on top of
// the back stack and gathered; the actions stay in their press frame (the world is not ticked
// while measuring).
struct Rig {
    Receiver receiver;
    InputManager* input = nullptr;
    GamepadHandler* pad = nullptr;

    Rig() {
        Engine::World::Get().Reset();
        Engine::Debug::SetEcho(false);
        Engine::Screen::SetResolution(1920, 1080);
        auto* go = Engine::GameObject::Create("Input");
        input = go->AddComponent<InputManager>();
        pad = go->AddComponent<GamepadHandler>();
        input->m_gamepadHandler = pad;
        input->Init(false);
        Engine::Gamepad::Connect("Xbox Wireless Controller");
        BackManager::I()->Push_Function(&receiver);
        Engine::World::Get().RunFor(0.3f);  // the collector gathers the receiver
        // One state, so that every control goes down in the same input update.
        Engine::GamepadState held;
        held.leftStick = {0.5f, 0.25f};
        held.rightStick = {-0.5f, 0.75f};
        held.dpad = {1, 0};
        held.leftTrigger = 0.75f;
        held.rightTrigger = 0.5f;
        for (auto b : {Engine::GamepadButton::South, Engine::GamepadButton::North,
                       Engine::GamepadButton::West, Engine::GamepadButton::Start,
                       Engine::GamepadButton::LeftShoulder, Engine::GamepadButton::RightShoulder})
            held.buttons[static_cast<size_t>(b)] = true;
        Engine::Gamepad::PushState(held);
        Engine::World::Get().Tick();  // the press frame
    }
    ~Rig() {
        BackManager::I()->Pop_Function(&receiver);
        Engine::World::Get().Reset();
    }
};

void BM_BroadcastOneFrame(benchmark::State& state) {
    Rig rig;
    GamepadInputBroadcaster* broadcaster = rig.pad->inputBroadcaster();
    InputActions& a = rig.input->inputActions();
    Receiver& r = rig.receiver;
    const Vector2 right = a.RightStick().value(), left = a.LeftStick().value(), dpad = a.DPad().value();
    const float lt = a.LeftTrigger().value(), rt = a.RightTrigger().value();
    // Through the interface, as the broadcaster calls it (the compiler cannot see the type).
    ICompletedGamepadReciever* t = &r;
    benchmark::DoNotOptimize(t);
    auto direct = [&] {
        t->OnRightStick(right);
        t->OnLeftStick(left);
        t->OnDPad(dpad);
        t->OnTrigger();
        t->OnNorthButton();
        t->OnWestButton();
        t->OnOptionButton();
        t->OnLeftButtonPress();
        t->OnRightButtonPress();
        t->OnLeftTrigger(lt);
        t->OnRightTrigger(rt);
    };
    auto tick = [&] { broadcaster->Tick(); };

    // Both must make the same calls, or the ratio compares different work.
    const int before = r.presses;
    tick();
    const int viaBroadcast = r.presses - before;
    direct();
    if (viaBroadcast != r.presses - before - viaBroadcast || viaBroadcast != 6) {
        state.SkipWithError("the broadcaster did not send every control");
        return;
    }

    const long allocations = g_allocations.load();
    for (auto _ : state) tick();
    state.counters["allocs/frame"] =
        static_cast<double>(g_allocations.load() - allocations) / static_cast<double>(state.iterations());
    // Per frame the broadcaster also asks the back stack and the view manager whether input is
    // allowed and casts the receiver twice; eight direct calls' worth is the budget for that.
    Bench::ReportTimeRatio(state, Bench::Measure(tick, direct), 8.0);
    benchmark::DoNotOptimize(r.sum);
}
BENCHMARK(BM_BroadcastOneFrame);

}  // namespace
