/*
 * Runs small animator controllers frame by frame and checks which state their transitions lead to,
 * when they fire and what becomes of the parameters behind them. A test builds a controller with
 * the fixture helpers and assigns its transitions before an animator gets it, because the
 * transitions are checked at that moment. Parameters are set between frames and take effect in the
 * next one. Eight frames of kFrame finish a state of length 1, so one frame moves such a state on
 * by 0.125 of its normalised time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;
using T = AnimatorControllerParameterType;
using M = AnimatorConditionMode;

namespace {

// Fields not given here keep their defaults; tests that need an exit time or bar a transition into
// its own target set those on the result.
AnimatorStateTransition Transition(std::string from, std::string to,
                                   std::vector<AnimatorCondition> conditions = {}) {
    AnimatorStateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(conditions);
    return t;
}

// With the defaults it asks whether a trigger or bool is set; number conditions pass a mode and a
// threshold.
AnimatorCondition When(std::string parameter, M mode = M::If, float threshold = 0) {
    return AnimatorCondition{std::move(parameter), mode, threshold};
}

// Tries the listed names against the state of layer 0. A state that is not in the list, such as
// Blink, gives "?", so a test that uses a new name has to add it here.
std::string Current(Animator* a) {
    for (const char* name : {"Idle", "Open", "Close", "Walk", "Run", "Hit", "End"})
        if (a->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    return "?";
}

}  // namespace

TEST(AnimatorTransitionTest, TriggerFiresInTheFrameItIsSetAndIsConsumed) {
    auto controller = Controller({Layer("Base Layer", {State("Idle", 1, true), State("Walk", 1, true)})},
                                 {Parameter("Go", T::Trigger)});
    // Both directions wait for the same trigger, so a trigger that outlived its first transition
    // would send the animator back to Idle.
    controller->layers[0].transitions = {Transition("Idle", "Walk", {When("Go")}),
                                         Transition("Walk", "Idle", {When("Go")})};
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    a->SetTrigger("Go");
    World::Get().Tick(kFrame);
    EXPECT_EQ("Walk", Current(a));
    // The new state stands at 0 in the frame that enters it; that frame's time is not added to it.
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_FALSE(a->GetBool("Go"));  // one transition per trigger
    World::Get().Tick(kFrame);
    EXPECT_EQ("Walk", Current(a));

    a->SetTrigger("Go");
    a->ResetTrigger("Go");
    World::Get().Tick(kFrame);
    EXPECT_EQ("Walk", Current(a));
}

TEST(AnimatorTransitionTest, UnusedTriggerStaysSetUntilAStateCanTakeIt) {
    auto controller =
        Controller({Layer("Base Layer", {State("Idle", 1, true), State("Walk", 1), State("Hit", 1)})},
                   {Parameter("Hit", T::Trigger)});
    // Idle has no way out, so the trigger finds no taker for three frames. Once Play has moved to
    // Walk, the trigger set long before fires within the next tick.
    controller->layers[0].transitions = {Transition("Walk", "Hit", {When("Hit")})};
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    a->SetTrigger("Hit");
    World::Get().RunFrames(3, kFrame);
    EXPECT_EQ("Idle", Current(a));
    EXPECT_TRUE(a->GetBool("Hit"));
    a->Play("Walk");
    World::Get().Tick(kFrame);
    EXPECT_EQ("Hit", Current(a));
    EXPECT_FALSE(a->GetBool("Hit"));
}

TEST(AnimatorTransitionTest, AnyStateTransitionsComeFirstAndMayBeKeptFromReenteringTheirTarget) {
    auto controller =
        Controller({Layer("Base Layer", {State("Idle", 1, true), State("Hit", 1, true), State("Run", 1)})},
                   {Parameter("Hit", T::Trigger), Parameter("Run", T::Trigger)});
    // Idle to Run stands first in the list and both its triggers are set, so it would win if list
    // order alone decided.
    controller->layers[0].transitions = {Transition("Idle", "Run", {When("Run"), When("Hit")}),
                                         Transition("Any State", "Hit", {When("Hit")})};
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    a->SetTrigger("Run");
    a->SetTrigger("Hit");
    World::Get().Tick(kFrame);
    EXPECT_EQ("Hit", Current(a));
    EXPECT_TRUE(a->GetBool("Run"));  // only the fired transition's triggers are used up

    // Two frames bring Hit to 0.25, so a time of 0 afterwards shows that the state was entered
    // anew.
    World::Get().RunFrames(2, kFrame);
    a->SetTrigger("Hit");
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);  // re-entered

    controller->layers[0].transitions[1].canTransitionToSelf = false;
    a->SetRuntimeAnimatorController(controller);
    a->Play("Hit");
    World::Get().RunFrames(2, kFrame);
    a->SetTrigger("Hit");
    World::Get().Tick(kFrame);
    // Three frames after Play give 0.25 and not 0.375, because the first of them does not advance
    // the state.
    EXPECT_FLOAT_EQ(0.25f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);  // kept running
    EXPECT_TRUE(a->GetBool("Hit"));
}

TEST(AnimatorTransitionTest, BoolParameterDrivesOpenAndClose) {
    auto controller = Controller({Layer("Base Layer", {State("Close", 0.5f), State("Open", 0.5f)})},
                                 {Parameter("Open", T::Bool)});
    // The two conditions are opposites on one bool, so no frame can satisfy both and the state
    // follows the value.
    controller->layers[0].transitions = {Transition("Close", "Open", {When("Open")}),
                                         Transition("Open", "Close", {When("Open", M::IfNot)})};
    auto* a = AddAnimator(GameObject::Create("drawer"), controller);
    World::Get().Tick(kFrame);
    EXPECT_EQ("Close", Current(a));
    a->SetBool("Open", true);
    World::Get().RunFrames(3, kFrame);
    EXPECT_EQ("Open", Current(a));
    EXPECT_TRUE(a->GetBool("Open"));  // a bool is not used up
    a->SetBool("Open", false);
    World::Get().Tick(kFrame);
    EXPECT_EQ("Close", Current(a));
}

TEST(AnimatorTransitionTest, NumberConditionsCompareWithTheThreshold) {
    // One row is one comparison. Greater is strict: a value of 3 passes a threshold of 2 and moves
    // to Run, but stays in Idle against a threshold of 3.
    struct Case {
        T type;
        M mode;
        float threshold;
        float value;
        bool fires;
    };
    const Case cases[] = {
        {T::Int, M::Greater, 2, 3, true},
        {T::Int, M::Greater, 3, 3, false},
        {T::Int, M::Less, 3, 2, true},
        {T::Int, M::Equals, 3, 3, true},
        {T::Int, M::Equals, 3, 4, false},
        {T::Int, M::NotEqual, 3, 4, true},
        {T::Float, M::Greater, 0.5f, 0.75f, true},
        {T::Float, M::Less, 0.5f, 0.75f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.threshold << " " << c.value);
        auto controller = Controller({Layer("Base Layer", {State("Idle", 1, true), State("Run", 1)})},
                                     {Parameter("Speed", c.type)});
        controller->layers[0].transitions = {Transition("Idle", "Run", {When("Speed", c.mode, c.threshold)})};
        auto* a = AddAnimator(GameObject::Create("npc"), controller);
        if (c.type == T::Int)
            a->SetInteger("Speed", static_cast<int>(c.value));
        else
            a->SetFloat("Speed", c.value);
        // Steps this one animator directly, without a world tick.
        a->Update(kFrame);
        EXPECT_EQ(c.fires ? "Run" : "Idle", Current(a));
    }
}

TEST(AnimatorTransitionTest, ExitTimeWaitsForTheEndOfTheRunAndThenForTheConditions) {
    auto controller =
        Controller({Layer("Base Layer", {State("Hit", 1), State("Idle", 1, true), State("End", 1)})},
                   {Parameter("Done", T::Bool)});
    // Without conditions the exit time alone lets this fire, by default at the end of the run:
    // seven frames give 0.875, the eighth gives 1.
    auto toIdle = Transition("Hit", "Idle");
    toIdle.hasExitTime = true;
    auto toEnd = Transition("Idle", "End", {When("Done")});
    toEnd.hasExitTime = true;
    toEnd.exitTime = 0.5f;  // checked at the middle of every run of the looping state
    controller->layers[0].transitions = {toIdle, toEnd};
    auto* a = AddAnimator(GameObject::Create("npc"), controller);

    World::Get().RunFrames(7, kFrame);
    EXPECT_EQ("Hit", Current(a));
    World::Get().Tick(kFrame);  // normalised time reaches 1
    EXPECT_EQ("Idle", Current(a));

    World::Get().RunFrames(5, kFrame);  // past 0.5 of the first run
    // The first run is at 0.625 and its exit point has passed. A true condition is not enough by
    // itself, so the transition waits for the same point of the next run, at 1.5.
    a->SetBool("Done", true);
    World::Get().RunFrames(6, kFrame);  // 0.625 .. 1.375: no exit point crossed
    EXPECT_EQ("Idle", Current(a));
    World::Get().Tick(kFrame);  // 1.5
    EXPECT_EQ("End", Current(a));
}

TEST(AnimatorTransitionTest, FaultyTransitionsAreLoggedAndLeftOut) {
    auto controller = Controller({Layer("Base Layer", {State("Idle", 1, true), State("Run", 1)}, "Nope")},
                                 {Parameter("Go", T::Trigger), Parameter("Speed", T::Float)});
    // The first four are faulty in turn: a target the layer lacks, an undeclared parameter, If on
    // a float, and nothing to wait for. The last one must still work beside them.
    controller->layers[0].transitions = {Transition("Idle", "Missing", {When("Go")}),
                                         Transition("Idle", "Run", {When("Unknown")}),
                                         Transition("Idle", "Run", {When("Speed", M::If)}),
                                         Transition("Idle", "Run"),  // neither condition nor exit time
                                         Transition("Idle", "Run", {When("Go")})};
    // Has to exist before the animator is added, as the warnings come while it takes the
    // controller.
    LogCapture log;
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    EXPECT_EQ(5u, log.Count(LogType::Warning));  // four transitions and the default state
    // The layer's default state "Nope" does not exist, so the animator starts in Idle, the first
    // state.
    EXPECT_EQ("Idle", Current(a));
    a->SetTrigger("Go");
    World::Get().Tick(kFrame);
    EXPECT_EQ("Run", Current(a));
}

TEST(AnimatorTransitionTest, LayersRunTheirOwnMachines) {
    auto controller = Controller({Layer("Base Layer", {State("Idle", 1, true), State("Walk", 1, true)}),
                                  Layer("Face", {State("Idle", 1, true), State("Blink", 0.25f)})},
                                 {Parameter("Blink", T::Trigger)});
    auto blink = Transition("", "Blink", {When("Blink")});
    blink.canTransitionToSelf = false;
    auto back = Transition("Blink", "Idle");
    back.hasExitTime = true;
    controller->layers[1].transitions = {blink, back};
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    a->SetTrigger("Blink");
    World::Get().Tick(kFrame);
    // Names with the layer in front match as well, which tells the two Idle states apart.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Blink"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Idle"));
    // Blink lasts 0.25, which is two frames: the tick above enters it at 0, and these two bring it
    // to its exit point.
    World::Get().RunFrames(2, kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Face.Idle"));
}
