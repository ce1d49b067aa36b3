/*
 * Checks when the behaviour accepts a request to play a state, when its callback runs and when its
 * playing flag is cleared. The flag is set from construction, and a restart begins by itself in
 * the first frame, so most tests first run the world until that has started or ended. After that,
 * Play depends on the flag while Restart does not, and several routines may share the one flag.
 * Time moves only through the world calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "framework/Components/AnimatorBehaviour.h"
#include "tests/AnimatorFixtures.h"

using namespace Engine;
using namespace TarnTest;
using Basalt::AnimatorBehaviour;

namespace {
constexpr const char* kNoAnimator = "No animator attach this object.";

// Asks for the short names of the states these tests look for, and gives "?" when none matches, so
// a failed comparison stays readable.
std::string Current(Animator* a) {
    for (const char* name : {"Idle", "A", "B", "Long", "Four"})
        if (a->GetCurrentAnimatorStateInfo(0).IsName(name)) return name;
    return "?";
}
}  // namespace

TEST(AnimatorBehaviourTest, WithoutAnimatorEveryCallWarnsAndCallsBack) {
    LogCapture log;
    auto* b = GameObject::Create("prop")->AddComponent<AnimatorBehaviour>();
    EXPECT_EQ(nullptr, b->Animator());
    EXPECT_TRUE(b->IsPlaying());  // from construction
    // Warnings add up over the test: one from this restart, then one for each of the four calls
    // below, which makes five.
    World::Get().Tick(kFrame);    // the start-up restart
    EXPECT_EQ(1u, log.Count(LogType::Warning));

    int calls = 0;
    b->Play("A", [&] { ++calls; });
    b->Restart([&] { ++calls; });
    b->Restart("A", [&] { ++calls; });
    b->Play("A");
    // No tick has run since the calls, so without an animator the callbacks come at once. The
    // fourth call passes none, hence three.
    EXPECT_EQ(3, calls);
    EXPECT_EQ(5u, log.Count(LogType::Warning));
    EXPECT_EQ(kNoAnimator, log.Messages(LogType::Warning).back());
}

TEST(AnimatorBehaviourTest, TakesTheFirstAnimatorOfItsObjectOrChildren) {
    auto* go = GameObject::Create("npc");
    // The animator sits only on the child, so the behaviour on the parent has to search downwards.
    auto* child = AddAnimator(GameObject::Create("body", go->transform()), BasicController());
    auto* b = go->AddComponent<AnimatorBehaviour>();
    EXPECT_EQ(child, b->Animator());
}

TEST(AnimatorBehaviourTest, PlayIsRefusedWhileTheStartUpRestartRuns) {
    auto* go = GameObject::Create("npc");
    auto* animator = AddAnimator(go, BasicController());
    auto* b = go->AddComponent<AnimatorBehaviour>();
    World::Get().RunFrames(2, kFrame);  // Idle (1 s) restarted at the first frame
    EXPECT_TRUE(b->IsPlaying());

    bool refused = false;
    b->Play("B", [&] { refused = true; });
    // Half a second is enough for B to have shown itself had the call been accepted.
    World::Get().RunFor(0.5f, kFrame);
    EXPECT_EQ("Idle", Current(animator));
    EXPECT_TRUE(b->IsPlaying());
    World::Get().RunFor(0.5f, kFrame);  // the restart has run its second
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FALSE(refused);

    // Marks "not called yet"; world time does not go below zero.
    float doneAt = -1;
    b->Play("B", [&] { doneAt = Time::time(); });
    // The routine's wait is counted from the end of the coming frame, not from the call, so the
    // callback is expected at now + one frame + 0.5 s.
    const float endOfFrame = Time::time() + kFrame;
    EXPECT_TRUE(b->IsPlaying());
    World::Get().RunFor(1, kFrame);
    EXPECT_EQ("B", Current(animator));
    EXPECT_FLOAT_EQ(endOfFrame + 0.5f, doneAt);
    EXPECT_FALSE(b->IsPlaying());
    EXPECT_FALSE(refused);  // the refused call never calls back
}

TEST(AnimatorBehaviourTest, RestartIsNeverRefusedAndTheFirstRoutineToEndClearsTheFlag) {
    auto* go = GameObject::Create("npc");
    auto* animator = AddAnimator(go, BasicController());
    auto* b = go->AddComponent<AnimatorBehaviour>();
    World::Get().Tick(kFrame);

    bool restarted = false;
    b->Restart("B", [&] { restarted = true; });  // overlaps the start-up restart of Idle
    World::Get().Tick(kFrame);
    EXPECT_EQ("B", Current(animator));
    // B's routine needs 0.5 s and ends first, while the one for Idle still has part of its second
    // to go. Even so, the shared flag is cleared.
    World::Get().RunFor(0.5f, kFrame);
    EXPECT_TRUE(restarted);
    EXPECT_FALSE(b->IsPlaying());

    // Lets the leftover Idle routine end. Otherwise it could clear the flag in the middle of the
    // next restart and upset the checks below.
    World::Get().RunFor(1, kFrame);
    bool again = false;
    b->Restart([&] { again = true; });  // B again from its start
    World::Get().Tick(kFrame);
    // A zero here shows that the state was really started over; one left running would have
    // advanced.
    EXPECT_FLOAT_EQ(0, animator->GetCurrentAnimatorStateInfo(0).normalizedTime);
    EXPECT_TRUE(b->IsPlaying());
    World::Get().RunFor(0.5f, kFrame);
    EXPECT_TRUE(again);
    EXPECT_FALSE(b->IsPlaying());
}

TEST(AnimatorBehaviourTest, RoutinesEndWithoutCallbackWhenTheObjectIsDeactivated) {
    auto* go = GameObject::Create("npc");
    AddAnimator(go, BasicController());
    auto* b = go->AddComponent<AnimatorBehaviour>();
    // Longer than the one-second start-up restart, since Play would be refused before that ends.
    World::Get().RunFor(1.5f, kFrame);
    bool called = false;
    b->Play("Long", [&] { called = true; });
    // The routine has to be under way before the object is switched off.
    World::Get().Tick(kFrame);
    go->SetActive(false);
    World::Get().RunFor(3, kFrame);
    EXPECT_FALSE(called);
    // Code that waits for this flag to drop would therefore wait on after a deactivation.
    EXPECT_TRUE(b->IsPlaying());  // nothing cleared it
}
