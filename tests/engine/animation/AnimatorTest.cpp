/*
 * Checks the Animator's own rules: how states are named and hashed, when a Play request takes
 * effect, how time advances, and what switching off, bad input or a missing controller do. A
 * request is held until the animator is next evaluated, by a World frame between Update and
 * LateUpdate or by a manual Update; that step enters the state at the asked time and adds nothing.
 * Later steps add scaled time divided by the state's length, so with frames of 0.125 s the
 * expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;

namespace {

// Asks for a state in Update and reads the animator back in LateUpdate of the same frame.
struct PlayInUpdate : MonoBehaviour {
    // Has to be set before the first frame runs, since LateUpdate reads through it each time.
    Ref<Animator> animator;
    std::string state;
    AnimatorStateInfo seenInLateUpdate;
    void Update() override {
        if (!state.empty()) animator->Play(state);
        // Clearing the name makes this a single request. Repeated every frame, it would hide
        // whether time runs on after the state was entered.
        state.clear();
    }
    void LateUpdate() override { seenInLateUpdate = animator->GetCurrentAnimatorStateInfo(0); }
};

// The layers share no state name, so a search across layers has one possible answer. The second
// layer has neither a name nor a default state, which brings the fallbacks "Layer 1" and the first
// state, Rest, into play.
std::shared_ptr<AnimatorController> TwoLayers() {
    return Controller({Layer("Base Layer", {State("Idle", 1, true), State("Walk", 2, true)}, "Idle"),
                       Layer("", {State("Rest", 1), State("Wave", 0.5f)})});
}

}  // namespace

TEST(AnimatorTest, StringToHashIsCrc32AndNamesStatesByShortNameAndFullPath) {
    // 0xCBF43926 is the standard CRC-32 check value for these nine digits. Its top bit is set, so
    // as an int the hash is negative, and callers can't take a negative hash for an error.
    EXPECT_EQ(static_cast<int>(0xCBF43926u), Animator::StringToHash("123456789"));
    EXPECT_EQ(0, Animator::StringToHash(""));
    EXPECT_NE(Animator::StringToHash("Idle"), Animator::StringToHash("Base Layer.Idle"));

    auto* a = AddAnimator(GameObject::Create("npc"), TwoLayers());
    // Read before any frame has run: assigning the controller is enough to put each layer into its
    // default state.
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    EXPECT_EQ(Animator::StringToHash("Idle"), info.shortNameHash);
    EXPECT_EQ(Animator::StringToHash("Base Layer.Idle"), info.fullPathHash);
    EXPECT_FLOAT_EQ(1, info.length);
    EXPECT_TRUE(info.loop);

    EXPECT_EQ(2, a->layerCount());
    EXPECT_EQ("Base Layer", a->GetLayerName(0));
    EXPECT_EQ("Layer 1", a->GetLayerName(1));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Layer 1.Rest"));  // first state by default
    EXPECT_TRUE(a->HasState(1, Animator::StringToHash("Wave")));
    EXPECT_TRUE(a->HasState(1, Animator::StringToHash("Layer 1.Wave")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Wave")));
    // A layer that does not exist gives a plain false here, so callers may probe without checking
    // layerCount first.
    EXPECT_FALSE(a->HasState(7, Animator::StringToHash("Wave")));
}

TEST(AnimatorTest, PlayAskedInUpdateIsTheCurrentStateByLateUpdateOfThatFrame) {
    auto* go = GameObject::Create("npc");
    auto* a = AddAnimator(go, TwoLayers());
    auto* driver = go->AddComponent<PlayInUpdate>();
    driver->animator = a;
    World::Get().Tick(kFrame);  // start-up frame

    driver->state = "Walk";
    World::Get().Tick(kFrame);
    EXPECT_TRUE(driver->seenInLateUpdate.IsName("Walk"));
    EXPECT_FLOAT_EQ(
        0, driver->seenInLateUpdate.normalizedTime);  // starts where asked; time runs from the next frame

    World::Get().Tick(kFrame);
    // Walk is 2 s long, so one frame of 0.125 s moves its normalized time by 0.0625.
    EXPECT_FLOAT_EQ(kFrame / 2, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimatorTest, PlayBetweenFramesWaitsForTheNextEvaluationAndTheLastRequestWins) {
    auto* a = AddAnimator(GameObject::Create("npc"), TwoLayers());
    a->Play("Walk");
    a->Play("Base Layer.Idle", 0, 0.5f);
    // Neither request has been carried out yet; the animator still reports Idle at 0, not the 0.5
    // just asked for.
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    World::Get().Tick(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(0.5f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimatorTest, LayerMinusOneFindsTheLayerThatHasTheState) {
    auto* a = AddAnimator(GameObject::Create("npc"), TwoLayers());
    a->Play("Wave");
    // Requests are kept per layer. This one lands in layer 0 and so does not replace the one for
    // Wave in layer 1; both take effect in the same frame.
    a->Play(Animator::StringToHash("Base Layer.Walk"), -1, 0.25f);
    World::Get().Tick(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(0.25f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimatorTest, DefaultStartTimeKeepsTheCurrentStateRunningAndRestartsAnother) {
    auto* a = AddAnimator(GameObject::Create("npc"), TwoLayers());
    World::Get().RunFrames(4, kFrame);  // Idle at 0.5
    a->Play("Idle");
    World::Get().Tick(kFrame);
    // Asking for the running state without a time does not restart it, but the frame that handles
    // the request still adds nothing: the value stays at 0.5 and is not 0.625.
    EXPECT_FLOAT_EQ(0.5f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    a->Play("Idle", 0, 0);
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    // NaN is handled like a start time left out, so a state other than the current one begins at 0
    // and the NaN does not spread into its time.
    a->Play("Walk", 0, std::numeric_limits<float>::quiet_NaN());
    World::Get().Tick(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimatorTest, BadRequestsAreLoggedAndChangeNothing) {
    auto* a = AddAnimator(GameObject::Create("npc"), TwoLayers());
    LogCapture log;
    a->Play("Nope");
    a->Play("Walk", 5);
    a->Play("Wave", 0);  // only layer 1 has it
    World::Get().Tick(kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // The unknown state and the state asked for on the wrong layer are warnings. The layer index 5
    // is logged as an error, so it is not part of this count.
    EXPECT_EQ(2u, log.Count(LogType::Warning));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator.GotoState: State could not be found"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid Layer Index '5'"));
    // Minus one means "search the layers" for Play, but a query needs a real index: it logs an
    // error and returns an empty info.
    EXPECT_EQ(AnimatorStateInfo{}.fullPathHash, a->GetCurrentAnimatorStateInfo(-1).fullPathHash);
    EXPECT_TRUE(log.Contains(LogType::Error, "Invalid Layer Index '-1'"));
}

TEST(AnimatorTest, WithoutControllerEverythingIsEmptyAndWarned) {
    auto* a = GameObject::Create("npc")->AddComponent<Animator>();
    LogCapture log;
    EXPECT_EQ(0, a->layerCount());
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).length);
    a->Play("Idle");
    a->SetTrigger("Go");
    EXPECT_FALSE(a->GetBool("Open"));
    World::Get().Tick(kFrame);
    // Seven steps ran, counting the frame, and gave four warnings, so some of them answer
    // silently. A new warning in any of them, the frame included, changes this count.
    EXPECT_EQ(4u, log.Count(LogType::Warning));
    EXPECT_TRUE(log.Contains(LogType::Warning, "Animator is not playing an AnimatorController"));
}

TEST(AnimatorTest, TimeFollowsScaledGameTimeAnimatorSpeedAndStateSpeed) {
    struct Case {
        float timeScale, animatorSpeed, stateSpeed, expected;
    };
    // Eight frames make 1 s, which is 0.5 of the 2 s state. The three factors multiply: a time
    // scale of 0.5 gives 0.25 and an animator speed of 2 gives 1. That 1 is not wrapped to 0
    // although the state loops, and a speed of -1 runs below zero to -0.5.
    const Case cases[] = {{1, 1, 1, 0.5f},     {0.5f, 1, 1, 0.25f}, {1, 2, 1, 1},
                          {1, 1, 0.5f, 0.25f}, {1, -1, 1, -0.5f},   {0, 1, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeScale << " " << c.animatorSpeed << " " << c.stateSpeed);
        auto controller = Controller({Layer("Base Layer", {State("Spin", 2, true)})});
        controller->layers[0].states[0].speed = c.stateSpeed;
        auto* a = AddAnimator(GameObject::Create("npc"), controller);
        a->SetSpeed(c.animatorSpeed);
        Time::SetTimeScale(c.timeScale);
        World::Get().RunFrames(8, kFrame);
        // The time scale is global, so it is put back before the next case and before other tests
        // run.
        Time::SetTimeScale(1);
        EXPECT_FLOAT_EQ(c.expected, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
        Object::Destroy(a->gameObject());
        World::Get().Tick(0);
    }
}

TEST(AnimatorTest, OnlyEnabledAnimatorsOnActiveObjectsRunButManualUpdateAlwaysSteps) {
    auto* parent = GameObject::Create("parent");
    auto* go = GameObject::Create("npc", parent->transform());
    auto* a = AddAnimator(go, TwoLayers());
    a->SetEnabled(false);
    a->Play("Walk");
    World::Get().RunFrames(2, kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));  // the request waits

    // The parent goes inactive before the component is enabled, so at no point is the animator
    // both enabled and on an active object. The request for Walk therefore stays pending through
    // these frames as well.
    parent->SetActive(false);
    a->SetEnabled(true);
    World::Get().RunFrames(2, kFrame);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    // A manual step works although the parent is inactive. With a step of 0 the waiting request is
    // carried out, and the next step of 0.5 s is a quarter of Walk's 2 s.
    a->Update(0);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    a->Update(0.5f);
    EXPECT_FLOAT_EQ(0.25f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

// Switched off and on again (its object, a parent, or the component), an animator starts over:
// default states at time 0 and parameters at their defaults, as a new assignment does. A request
// made after the switch-on is kept.
TEST(AnimatorTest, AReactivatedAnimatorStartsFromItsDefaultState) {
    using T = AnimatorControllerParameterType;
    auto controller =
        Controller({Layer("Base Layer", {State("Idle", 1, true), State("Walk", 2, true)}, "Idle")},
                   {Parameter("Open", T::Bool)});
    enum class Off { Object, Parent, Component };
    for (Off off : {Off::Object, Off::Parent, Off::Component}) {
        SCOPED_TRACE(static_cast<int>(off));
        auto* parent = GameObject::Create("parent");
        auto* go = GameObject::Create("npc", parent->transform());
        auto* a = AddAnimator(go, controller);
        a->Play("Walk");
        a->SetBool("Open", true);
        World::Get().RunFrames(3, kFrame);
        ASSERT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
        // Switches the animator off or on in the one way this case is about, leaving the other two
        // alone, so that each way has to cause the restart by itself.
        auto set = [&](bool on) {
            if (off == Off::Object) go->SetActive(on);
            if (off == Off::Parent) parent->SetActive(on);
            if (off == Off::Component) a->SetEnabled(on);
        };
        set(false);
        World::Get().RunFrames(2, kFrame);
        set(true);
        // No frame has run since the switch-on, so the parameters must be reset by the switch
        // itself and not by the next evaluation.
        EXPECT_FALSE(a->GetBool("Open"));
        World::Get().Tick(kFrame);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
        // Idle starts over at 0 and moves in this same frame, unlike a state entered by Play:
        // 0.125 s of a 1 s state.
        EXPECT_FLOAT_EQ(0.125f, a->GetCurrentAnimatorStateInfo(0).normalizedTime);

        set(false);
        set(true);
        // This time no frame runs between off and on. The restart must be complete before Play is
        // called, or it would wipe out the new request.
        a->Play("Walk");
        World::Get().Tick(kFrame);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Walk")) << "asked after the switch-on";
    }
}

TEST(AnimatorTest, ParametersKeepTheirValuesAndUnknownOrMistypedNamesWarn) {
    using T = AnimatorControllerParameterType;
    auto controller = Controller({Layer("Base Layer", {State("Idle", 1)})},
                                 {Parameter("Open", T::Bool), Parameter("Count", T::Int),
                                  Parameter("Ratio", T::Float), Parameter("Go", T::Trigger)});
    // Index 1 is Count. The default is set before the animator takes the controller, so it is the
    // value first read back.
    controller->parameters[1].defaultInt = 3;
    auto* a = AddAnimator(GameObject::Create("npc"), controller);
    EXPECT_EQ(3, a->GetInteger("Count"));
    a->SetBool("Open", true);
    a->SetInteger("Count", 7);
    a->SetFloat("Ratio", 0.5f);
    EXPECT_TRUE(a->GetBool("Open"));
    EXPECT_EQ(7, a->GetInteger("Count"));
    EXPECT_FLOAT_EQ(0.5f, a->GetFloat("Ratio"));

    LogCapture log;
    a->SetBool("Missing", true);
    a->SetInteger("Open", 1);
    // A name of another type is treated as missing: a read gives 0 and a write changes nothing,
    // which is why Open is still true below.
    EXPECT_EQ(0, a->GetInteger("Ratio"));
    EXPECT_EQ(
        (std::vector<std::string>{"Parameter 'Missing' does not exist.", "Parameter 'Open' does not exist.",
                                  "Parameter 'Ratio' does not exist."}),
        log.Messages(LogType::Warning));
    EXPECT_TRUE(a->GetBool("Open"));

    a->SetRuntimeAnimatorController(controller);  // a new assignment starts from the defaults
    EXPECT_FALSE(a->GetBool("Open"));
    EXPECT_EQ(3, a->GetInteger("Count"));
}

// Normalized time is time over length, which has no value for a length of 0. Such a state stands
// at 0 until it is stepped and then goes straight to its end, 1, so that exit times can still be
// reached.
TEST(AnimatorTest, ZeroLengthStateReachesItsEndOnTheFirstStep) {
    auto* a = AddAnimator(GameObject::Create("npc"), Controller({Layer("Base Layer", {State("Pose", 0)})}));
    EXPECT_FLOAT_EQ(0, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(1, a->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST(AnimatorTest, DestroyedAnimatorsLeaveTheLoop) {
    auto* keep = AddAnimator(GameObject::Create("keep"), TwoLayers());
    for (int i = 0; i < 3; ++i)
        Object::Destroy(AddAnimator(GameObject::Create("gone"), TwoLayers())->gameObject());
    World::Get().RunFrames(4, kFrame);
    // Three animators were destroyed before their first frame. The one that remains must be
    // stepped once per frame all the same: 4 times 0.125 s gives 0.5, and a skipped or doubled
    // step would show.
    EXPECT_FLOAT_EQ(0.5f, keep->GetCurrentAnimatorStateInfo(0).normalizedTime);
}
