#pragma once
// The animator component: plays the state machines of an AnimatorController.
//
// Every animator that is enabled and active in the hierarchy is evaluated once per frame in the
// loop's after-update phase, with the frame's scaled delta time, so a Play asked for during
// Update or a routine step has become the current state (GetCurrentAnimatorStateInfo) by
// LateUpdate and the end of that frame. One evaluation of a layer:
//   1. a pending Play becomes the current state at its start time (time does not advance);
//      otherwise the playhead advances by deltaTime x speed x the state's speed and the
//      animation events it crosses are sent, loop wraps included;
//   2. the first transition that can fire (any-state transitions first, then the current
//      state's, each in listed order) switches to its target state at time 0;
//   3. the curves of the state the layer is then in are written at its playhead (a looping
//      state at its place in the current run, another held at its end), layer by layer, so a
//      later layer's write of a property wins. Transitions do not blend: the target state's
//      curves hold from the frame it is entered. A curve whose object or component is missing
//      is skipped with one warning.
// An event calls the registered method `functionName` (reflection method table, see
// TypeBuilder::Method) on every component of the animator's object whose registered type has
// it, with the event's parameter of the kind the method takes (its type must be registered by
// then: RegisterComponent or AutoRegister beside it). Without any receiver the warning
// "AnimationEvent '<name>' has no receiver! Are you missing a component?" is logged; an
// exception in a receiver is logged and the other receivers still run.
//
// State names are looked up by hash (StringToHash): the short name ("Open") and the full path
// ("Base Layer.Open") both name a state.
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"

namespace Engine {

class Animator final : public Behaviour {
public:
    Animator();
    ~Animator() override;

    // A stable 32-bit hash (CRC-32 of the UTF-8 bytes) of a state or parameter name.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    // Every layer goes to its default state at time 0 and the parameters to their defaults.
    // Later changes to the controller's lists take effect at the next assignment.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    // Asks for a state, applied at this animator's next evaluation (the last request of a layer
    // wins). Layer -1 takes the first layer that has the state. normalizedTime -infinity keeps the
    // current time when the state is already current, else starts it at 0.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
    bool HasState(int layerIndex, int stateId) const;
    int layerCount() const;
    std::string GetLayerName(int layerIndex) const;

    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    // Content: {"$type": "Animator", "runtimeAnimatorController": {"$ref": address}, "speed": 1}.
    static void Reflect(TypeBuilder<Animator>& t);
    // A controller read from content starts as an assignment does.
    void OnAfterDeserialize() { SetRuntimeAnimatorController(m_controller); }

    // Evaluates this animator once by deltaTime seconds, enabled or not (manual stepping).
    // Ignored when called from inside this animator's own evaluation (an event receiver).
    void Update(float deltaTime);

    struct Runtime;  // the controller as played; defined in Animator.cpp

protected:
    // Deactivated or disabled: when it is active again it starts from the default states with
    // the parameters at their defaults, as a fresh assignment of the controller does.
    void OnBecameInactive() override;

private:
    friend struct AnimatorLoop;

    bool CheckController() const;
    bool CheckLayer(int layerIndex) const;
    int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
    void StepLayer(int layerIndex, float deltaTime, unsigned generation);
    void SendEvents(int layerIndex, int stateIndex, double from, double to, bool includeStart,
                    unsigned generation);
    void SendEvent(const AnimationEvent& event, size_t& receiverSlot);
    bool TryTransition(int layerIndex, double from, double to, bool includeStart);
    // Writes the current state's curves at the layer's playhead.
    void ApplyCurves(int layerIndex, unsigned generation);

    std::shared_ptr<AnimatorController> m_controller;
    std::shared_ptr<Runtime> m_runtime;
    // Runtimes replaced while this animator steps: its events may still be read until it ends.
    std::vector<std::shared_ptr<Runtime>> m_retired;
    unsigned m_generation = 0;  // bumped by every controller assignment
    float m_speed = 1;
    bool m_evaluating = false;
    // Set once this evaluation has run code outside the animator (a receiver, a log listener, a
    // property write), which may have destroyed it; it was alive when the evaluation began.
    bool m_calledOut = false;
    bool StillAlive() const { return !m_calledOut || IsAlive(); }
    int m_listIndex = -1;
};

inline const RegisterComponent<Animator> kAnimatorComponent;

}  // namespace Engine
