/*
 * Drives the animator helpers frame by frame and checks which state plays, where its playhead
 * stands and when a routine calls back. The fixture keeps the animator and the coroutine host on
 * separate objects, so either can be disabled or destroyed alone. A request to play a state is
 * applied by the next tick: Tick(0) shows the result without moving time, while ticks of kFrame
 * (0.125 s) also advance the routines. Expected times are usually built from the end of the frame
 * in which a routine starts, since most of the waits count from there.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "framework/Extensions/AnimatorExtension.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;
namespace AE = AnimatorExtension;

namespace Demo {
enum class Door { Close = 0, Open = 1 };
}
// The texts listed here are what the enum forms look up as state names, so they must match the
// states "Close" and "Open" of the controller in the starter test.
template <>
struct Engine::EnumInfo<Demo::Door> {
    using enum Demo::Door;
    static constexpr EnumEntry<Demo::Door> entries[] = {{"Close", Close}, {"Open", Open}};
};

namespace {

// Has no behaviour of its own; it gives the tests a component on which to start coroutines.
struct Host : MonoBehaviour {};

// Runs `inner` and notes the game time at which it ended.
Routine Timed(Routine inner, float* endedAt) {
    // The time is written only once the inner routine has completed, so a caller that presets -1
    // can tell "still waiting" from "ended". The pointer must stay valid until then.
    co_await std::move(inner);
    *endedAt = Time::time();
}

class AnimatorExtensionTest : public testing::Test {
protected:
    void SetUp() override {
        go = GameObject::Create("npc");
        animator = AddAnimator(go, BasicController());
        // The host lives on its own object, so deactivating or destroying the animator's object
        // leaves the routines running.
        host = GameObject::Create("host")->AddComponent<Host>();
        World::Get().Tick(kFrame);  // start-up frame: time 0.125
    }
    // Puts the current state at normalised time `t` (applied by the next frame).
    void SetTime(const char* state, float t) {
        // The tick applies the request without adding its own 0.125 s to the playhead: "Four" set
        // to 0.5 still reads 0.5 afterwards. Game time does move on, so take reference times with
        // that frame in mind.
        animator->Play(state, 0, t);
        World::Get().Tick(kFrame);
    }
    // Only the listed names are recognised; a state such as "1" in the starter test yields "?" and
    // has to be asked for with IsName.
    std::string Current() const {
        for (const char* name : {"Idle", "A", "B", "Long", "Four", "Open", "Close"})
            if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
        return "?";
    }
    // Captures the address, not the value, so the float must outlive each routine that holds the
    // callback. Tests preset it to -1 to see whether the call has happened.
    std::function<void()> Note(float* at) {
        return [at] { *at = Time::time(); };
    }

    GameObject* go = nullptr;
    // Tests false once its object has been destroyed, which the raw pointers beside it cannot
    // show.
    Ref<Animator> animator;
    Host* host = nullptr;
};

}  // namespace

TEST_F(AnimatorExtensionTest, SafePlayPlaysOnlyAnExistingStateOfAnActiveEnabledAnimator) {
    SetTime("Idle", 0.5f);
    AE::SafePlay(animator, "Missing");
    AE::SafePlay(animator, Animator::StringToHash("Missing"), 0, 0);
    World::Get().Tick(0);
    EXPECT_EQ("Idle", Current());

    // The request is dropped, not kept for later: after the animator is enabled again the state is
    // still "Idle". The same holds below for an inactive object.
    animator->SetEnabled(false);
    AE::SafePlay(animator, "A");
    animator->SetEnabled(true);
    World::Get().Tick(0);
    EXPECT_EQ("Idle", Current());

    go->SetActive(false);
    AE::SafePlay(animator, "A");
    go->SetActive(true);
    World::Get().Tick(0);
    EXPECT_EQ("Idle", Current());

    AE::SafePlay(animator, "Long");
    World::Get().Tick(0);
    EXPECT_EQ("Long", Current());
    // A hash of the full path, layer name included, is accepted as well as a short name. Without a
    // start time the state begins at 0.
    AE::SafePlay(animator, Animator::StringToHash("Base Layer.A"));
    World::Get().Tick(0);
    EXPECT_EQ("A", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST_F(AnimatorExtensionTest, SafePlayOnAnotherLayerNeedsTheStateOnLayerZero) {
    auto controller = Controller({Layer("Base Layer", {State("Idle", 1, true), State("Shared", 1)}),
                                  Layer("Upper", {State("Rest", 1), State("Shared", 1), State("Only", 1)})});
    animator->SetRuntimeAnimatorController(controller);
    // "Only" exists on layer 1, the layer asked for, yet it is refused because the existence check
    // looks at layer 0. "Shared" passes since layer 0 has a state of that name too, and then only
    // layer 1 changes.
    AE::SafePlay(animator, "Only", 1, 0);
    World::Get().Tick(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Rest"));
    AE::SafePlay(animator, "Shared", 1, 0.5f);
    World::Get().Tick(0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Upper.Shared"));
    EXPECT_FLOAT_EQ(0.5f, animator->GetCurrentAnimatorStateInfo(1).normalizedTime);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorExtensionTest, QueriesReadTheCurrentStateOfLayerZero) {
    struct Case {
        float normalized;
        float unit;
        bool playing;
    };
    // The unit time is the remainder after whole runs and keeps its sign: 2.25 gives 0.25 and
    // -0.25 stays -0.25. Playing is true only where that remainder is above 0, so the exact start
    // and whole multiples such as 1 and 2 count as not playing.
    const Case cases[] = {{0, 0, false}, {0.5f, 0.5f, true},   {1, 0, false},
                          {2, 0, false}, {2.25f, 0.25f, true}, {-0.25f, -0.25f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalized);
        SetTime("Four", c.normalized);
        EXPECT_FLOAT_EQ(c.unit, AE::UnitNormalizedTime(animator));
        EXPECT_EQ(c.playing, AE::IsPlaying(animator));
        EXPECT_FLOAT_EQ(4 * c.unit, AE::GetCurrentTime(animator));
    }
    // In the second run of a 4 s state, 1.5 leaves 0.5 of a run, hence 2 s and not 6 s.
    SetTime("Four", 1.5f);
    EXPECT_FLOAT_EQ(2, AE::GetCurrentTime(animator));
    EXPECT_FLOAT_EQ(4, AE::Length(animator));
    EXPECT_EQ(Animator::StringToHash("Base Layer.Four"), AE::GetNameHash(animator));
    EXPECT_TRUE(AE::HasState(animator, "Four"));
    EXPECT_TRUE(AE::HasState(animator, AE::GetNameHash(animator)));
    EXPECT_FALSE(AE::HasState(animator, "Base Layer.Nope"));
}

TEST_F(AnimatorExtensionTest, JumpToAndRestartMoveThePlayhead) {
    SetTime("Four", 0.25f);
    AE::JumpTo(animator, 0.75f);
    World::Get().Tick(0);
    EXPECT_FLOAT_EQ(0.75f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);

    AE::Restart(animator, "Four");  // the current state starts over
    World::Get().Tick(0);
    EXPECT_EQ("Four", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);

    // Two frames move the playhead off 0 first, so the 0 read from "B" cannot be left over from
    // the restart above.
    World::Get().RunFrames(2, kFrame);
    AE::Restart(animator, "B");  // another state starts from its beginning
    World::Get().Tick(0);
    EXPECT_EQ("B", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST_F(AnimatorExtensionTest, ObjectOperationsUseTheFirstAnimatorOfAnActiveObject) {
    auto* parent = GameObject::Create("parent");
    EXPECT_FLOAT_EQ(0, AE::AnimatorLength(parent));
    AE::PlayAnimation(parent, "A");  // nothing to play, nothing thrown
    AE::RestartAnimation(parent);

    // An animator on an inactive child is not picked up, so the parent still reports length 0.
    auto* hidden = GameObject::Create("hidden", parent->transform());
    AddAnimator(hidden, BasicController());
    hidden->SetActive(false);
    EXPECT_FLOAT_EQ(0, AE::AnimatorLength(parent));

    AE::PlayAnimation(go, "Long");
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(2, AE::AnimatorLength(go));
    World::Get().RunFrames(3, kFrame);
    AE::RestartAnimation(go);
    World::Get().Tick(0);
    EXPECT_EQ("Long", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST_F(AnimatorExtensionTest, WaitUntilFinishedWaitsTheFullLengthFromTheEndOfTheFrame) {
    SetTime("Long", 0.5f);  // halfway through a 2 s state
    float endedAt = -1;
    // The routine first waits for the end of the current frame and then for the whole 2 s,
    // ignoring that the state is already half over. After 16 frames it is still waiting; the 17th
    // ends it.
    host->StartCoroutine(Timed(AE::WaitUntilFinished(animator), &endedAt));
    const float endOfFrame = Time::time() + kFrame;
    World::Get().RunFor(2, kFrame);
    EXPECT_FLOAT_EQ(-1, endedAt);
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 2, endedAt);
}

TEST_F(AnimatorExtensionTest, PlayFromAStartTimeWaitsTheRestOfTheRun) {
    float at75 = -1;
    const float endOfFrame = Time::time() + kFrame;
    // Starting at 0.75 of a 2 s state leaves 0.25 * 2 = 0.5 s to wait, counted from the end of the
    // first frame.
    host->StartCoroutine(AE::Play(animator, "Long", Note(&at75), 0.75f));
    World::Get().Tick(kFrame);
    EXPECT_EQ("Long", Current());
    EXPECT_FLOAT_EQ(0.75f, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    World::Get().RunFor(1, kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 0.5f, at75);

    float at1 = -1;
    float atLayer1 = -1;
    // A start time of 1 leaves nothing to wait for, so the callback comes at the end of the very
    // next frame.
    host->StartCoroutine(AE::Play(animator, "A", Note(&at1), 1.0f));
    host->StartCoroutine(AE::Play(animator, "A", 1, Note(&atLayer1)));  // the layer number is the start time
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 0.5f + 0.5f + kFrame, at1);  // at the end of that frame
    EXPECT_FLOAT_EQ(at1, atLayer1);
}

TEST_F(AnimatorExtensionTest, PlayCallsBackAtTheEndOfTheStateOrAtOnceWithoutIt) {
    float missing = -1;
    // With no such state the callback runs inside StartCoroutine, before any tick.
    host->StartCoroutine(AE::Play(animator, "Missing", Note(&missing)));
    EXPECT_FLOAT_EQ(Time::time(), missing);

    float played = -1;
    const float endOfFrame = Time::time() + kFrame;
    host->StartCoroutine(AE::Play(animator, "B", Note(&played)));
    World::Get().RunFor(1, kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 0.5f, played);
}

TEST_F(AnimatorExtensionTest, PlaySequencePassesOverMissingStatesAndEndsOneFrameAfterItsCallback) {
    float calledAt = -1;
    std::string stateAtCallback;
    // "A" lasts 1 s and "B" 0.5 s, so the callback is due 1.5 s after the end of the first frame;
    // "Missing" adds no wait.
    const float endOfFrame = Time::time() + kFrame;
    Coroutine c =
        host->StartCoroutine(AE::PlaySequence(animator, std::vector<std::string>{"A", "Missing", "B"}, [&] {
            calledAt = Time::time();
            stateAtCallback = Current();
        }));
    World::Get().Tick(kFrame);
    EXPECT_EQ("A", Current());
    World::Get().RunFor(1, kFrame);
    EXPECT_EQ("B", Current());
    while (calledAt < 0) World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 1 + 0.5f, calledAt);
    EXPECT_EQ("B", stateAtCallback);
    EXPECT_TRUE(c.IsRunning());
    World::Get().Tick(kFrame);
    EXPECT_FALSE(c.IsRunning());

    float hashesAt = -1;
    const float start = Time::time() + kFrame;
    // The short and the full-path hash both name "B", so it plays twice for 0.5 s each, while 42
    // matches no state and is passed over.
    host->StartCoroutine(AE::PlaySequence(
        animator, std::vector<int>{Animator::StringToHash("B"), 42, Animator::StringToHash("Base Layer.B")},
        Note(&hashesAt)));
    World::Get().RunFor(2, kFrame);
    EXPECT_FLOAT_EQ(start + 1, hashesAt);
}

TEST_F(AnimatorExtensionTest, PlayAndReturnPlaysOnceThenTheFormerStateFromItsStart) {
    SetTime("Idle", 0.5f);
    // The returned handle tests false when nothing was started, and both the short and the full
    // name are recognised as the current state.
    EXPECT_FALSE(AE::PlayAndReturn(animator, host, "Idle"));  // already current: nothing starts
    EXPECT_FALSE(AE::PlayAndReturn(animator, host, "Base Layer.Idle"));

    Coroutine c = AE::PlayAndReturn(animator, host, "B");
    ASSERT_TRUE(c.IsRunning());
    World::Get().Tick(kFrame);
    EXPECT_EQ("B", Current());
    World::Get().RunFor(0.5f, kFrame);
    EXPECT_EQ("Idle", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    World::Get().RunFor(1.25f, kFrame);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(AnimatorExtensionTest, PlayAndResumeReturnsToTheFormerStateAndCallsBack) {
    SetTime("Four", 0.5f);
    bool called = false;
    // "B" is waited for from the end of the first frame, so the callback falls at 0.125 + 0.5 =
    // 0.625 s, one tick after the RunFor. The return to "Four" is only requested by then; the
    // Tick(0) further down applies it.
    host->StartCoroutine(AE::PlayAndResume(animator, "B", [&] { called = true; }));
    World::Get().RunFor(0.5f, kFrame);
    EXPECT_FALSE(called);
    World::Get().Tick(kFrame);
    EXPECT_TRUE(called);
    World::Get().Tick(0);
    EXPECT_EQ("Four", Current());
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
}

TEST_F(AnimatorExtensionTest, StarterFormsTakeStateTextsOfAnyType) {
    // "Close" is listed first and is the state the animator is in before "Open" plays, so it is
    // also the one returned to.
    animator->SetRuntimeAnimatorController(
        Controller({Layer("Base Layer", {State("Close", 0.25f), State("Open", 0.25f), State("1", 0.25f)})}));
    Coroutine ret = AE::PlayAndReturn(animator, host, Demo::Door::Open);
    World::Get().Tick(kFrame);
    EXPECT_EQ("Open", Current());
    World::Get().RunFor(1, kFrame);
    EXPECT_FALSE(ret.IsRunning());
    EXPECT_EQ("Close", Current());

    Coroutine list =
        AE::PlaySequence(animator, host, std::vector<Demo::Door>{Demo::Door::Open, Demo::Door::Close});
    World::Get().Tick(kFrame);
    EXPECT_EQ("Open", Current());
    World::Get().RunFor(1, kFrame);
    EXPECT_FALSE(list.IsRunning());

    Coroutine numbers = AE::PlaySequence(animator, host, std::array<int, 2>{1, 7});  // "7" is not a state
    World::Get().Tick(kFrame);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("1"));
    // Started while the previous sequence is still waiting on "1": "Close" takes over the
    // animator, and both coroutines still run to their end. The extra number 99 does not keep
    // "Close" from playing on layer 0.
    Coroutine names = AE::PlaySequence(animator, 99, host, {"Close"});
    World::Get().Tick(kFrame);
    EXPECT_EQ("Close", Current());
    World::Get().RunFor(1, kFrame);
    EXPECT_FALSE(numbers.IsRunning());
    EXPECT_FALSE(names.IsRunning());
}

TEST_F(AnimatorExtensionTest, RestartWithADestroyedAnimatorCallsBackAtTheEndOfTheFrame) {
    // The reference tests false after the tick that follows Destroy. The routine accepts such an
    // animator and still calls back, after one frame.
    Object::Destroy(go);
    World::Get().Tick(kFrame);
    ASSERT_FALSE(animator);
    float calledAt = -1;
    host->StartCoroutine(AE::Restart(animator, Note(&calledAt)));
    EXPECT_FLOAT_EQ(-1, calledAt);
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(Time::time(), calledAt);
}

TEST_F(AnimatorExtensionTest, RestartRoutinesReplayAndWait) {
    SetTime("Long", 0.5f);
    float restartedAt = -1;
    const float endOfFrame = Time::time() + kFrame;
    host->StartCoroutine(AE::Restart(animator, Note(&restartedAt)));
    World::Get().Tick(kFrame);
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    World::Get().RunFor(2, kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 2, restartedAt);

    float stateAt = -1;
    // Time now stands at endOfFrame + 2, so this wait starts one frame later and adds the 0.5 s of
    // "B".
    host->StartCoroutine(AE::Restart(animator, "B", Note(&stateAt)));
    World::Get().RunFor(1, kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + 2 + kFrame + 0.5f, stateAt);

    bool called = false;
    Coroutine onObject = host->StartCoroutine(AE::RestartAnimation(go, [&] { called = true; }));  // B again
    World::Get().RunFor(kFrame + 0.5f, kFrame);
    EXPECT_TRUE(called);
    EXPECT_TRUE(onObject.IsRunning());  // one more frame
    World::Get().Tick(kFrame);
    EXPECT_FALSE(onObject.IsRunning());
}

TEST_F(AnimatorExtensionTest, RestartAnimationWithoutAnimatorNeverCallsBackAndEndsAfterOneFrame) {
    bool called = false;
    Coroutine c =
        host->StartCoroutine(AE::RestartAnimation(GameObject::Create("empty"), [&] { called = true; }));
    EXPECT_TRUE(c.IsRunning());
    World::Get().Tick(kFrame);
    EXPECT_FALSE(c.IsRunning());
    EXPECT_FALSE(called);
}

TEST_F(AnimatorExtensionTest, AppendCallbackWaitsForTheStateOrForGameSeconds) {
    float afterState = -1;
    // Taken before SetTime, whose own tick reaches this moment; the routine then waits for one
    // more frame end plus the 0.5 s of "B".
    const float endOfFrame = Time::time() + kFrame;
    SetTime("B", 0);
    host->StartCoroutine(AE::AppendCallback(animator, Note(&afterState)));
    World::Get().RunFor(1, kFrame);
    EXPECT_FLOAT_EQ(endOfFrame + kFrame + 0.5f, afterState);

    Time::SetTimeScale(0.5f);
    bool called = false;
    const float realStart = Time::unscaledTime();
    float realAt = -1;
    // At half speed 1.5 game seconds take 3 real ones, which is 24 frames: 23 of them (2.875 s)
    // are not enough. Unlike the form above, this wait counts from the call, not from the end of
    // the frame.
    host->StartCoroutine(AE::AppendCallback(animator, 1.5f, [&] {
        called = true;
        realAt = Time::unscaledTime();
    }));
    World::Get().RunFor(2.875f, kFrame);
    EXPECT_FALSE(called);
    World::Get().Tick(kFrame);
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(realStart + 3, realAt);
    Time::SetTimeScale(1);
}

TEST_F(AnimatorExtensionTest, RoutinesStopSilentlyWithTheirHost) {
    bool called = false;
    host->StartCoroutine(AE::Play(animator, "B", [&] { called = true; }));
    // Deactivating the host ends its routine for good; the flag is still false at the end of the
    // test, after the host was active again.
    host->gameObject()->SetActive(false);
    World::Get().RunFor(1, kFrame);
    EXPECT_FALSE(called);

    host->gameObject()->SetActive(true);
    host->StartCoroutine(
        AE::PlaySequence(animator, std::vector<std::string>{"A", "B"}, [&] { called = true; }));
    World::Get().Tick(kFrame);
    Object::Destroy(host);
    World::Get().RunFor(2, kFrame);
    EXPECT_FALSE(called);
}

TEST_F(AnimatorExtensionTest, MissingAnimatorsThrowTypedErrors) {
    // A null argument and a reference to a destroyed animator raise different exception types, and
    // the errors come straight from the call, before any frame runs.
    EXPECT_THROW(AE::Length(nullptr), NullReferenceException);
    EXPECT_THROW(AE::SafePlay(nullptr, "A"), NullReferenceException);
    EXPECT_THROW(AE::PlayAndReturn(animator, nullptr, "A"), NullReferenceException);
    Object::Destroy(go);
    World::Get().Tick(kFrame);
    EXPECT_THROW(AE::IsPlaying(animator), MissingReferenceException);
}
