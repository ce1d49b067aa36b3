/*
 * Checks how sequences lay tweens, intervals and callbacks on a timeline and then drive them.
 * Tests build a sequence over local floats, tick the world by chosen steps and compare the floats
 * with positions worked out by hand. Linear easing keeps that arithmetic simple. The world is
 * shared between tests, so leftover tweens are killed and a changed time scale is restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // The tweens hold references to locals of the test body, so one left running would write to
    // dead variables when the next test ticks.
    void TearDown() override { Tweens::KillAll(); }
    static void Frame(float dt) { World::Get().Tick(dt); }
    static void Frames(int n, float dt) { World::Get().RunFrames(n, dt); }
    // Tweens the referenced float, which must outlive the tween. With linear easing, the value
    // after a given share of the duration is that same share of the way to the end.
    static Tween Linear(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    LogCapture m_log;
};

// A value owned by a component, for the case where the tween's target is destroyed under it.
struct Holder : MonoBehaviour {
    float value = 0;
};

}  // namespace

TEST_F(SequenceTest, AppendJoinAndInsertPlaceTweensOnTheTimeline) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<float> calledAt;
    Sequence s = Tweens::NewSequence();
    // Join starts together with the tween appended last and, being shorter, does not move the end,
    // so the next Append begins at 1. Insert takes an absolute time.
    s.Append(Linear(a, 1, 1))              // 0 .. 1
        .Join(Linear(b, 1, 0.5f))          // 0 .. 0.5
        .Append(Linear(c, 1, 1))           // 1 .. 2
        .Insert(0.5f, Linear(d, 1, 0.5f))  // 0.5 .. 1
        .AppendCallback([&] { calledAt.push_back(Time::time()); });
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    struct Expect {
        float dt, a, b, c, d;
    };
    // The steps end at 0.25, 0.75, 1.5 and 2. At 0.75 the inserted tween d, which runs from 0.5 to
    // 1, is half done while c has not begun.
    const Expect steps[] = {
        {0.25f, 0.25f, 0.5f, 0, 0},
        {0.5f, 0.75f, 1, 0, 0.5f},
        {0.75f, 1, 1, 0.5f, 1},
        {0.5f, 1, 1, 1, 1},
    };
    for (const auto& e : steps) {
        Frame(e.dt);
        EXPECT_NEAR(a, e.a, 1e-4f) << "at " << Time::time();
        EXPECT_NEAR(b, e.b, 1e-4f) << "at " << Time::time();
        EXPECT_NEAR(c, e.c, 1e-4f) << "at " << Time::time();
        EXPECT_NEAR(d, e.d, 1e-4f) << "at " << Time::time();
    }
    ASSERT_EQ(calledAt.size(), 1u);
    // A finished sequence is no longer active, without a call to Kill.
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndPrependMovesEverythingBack) {
    float a = 0, b = 0, c = 0;
    Sequence inner = Tweens::NewSequence();
    inner.Append(Linear(b, 1, 1)).AppendInterval(0.5f);  // 1.5 long
    Sequence outer = Tweens::NewSequence();
    outer.Append(Linear(a, 1, 1)).Append(inner).Prepend(Linear(c, 1, 0.5f));
    // c 0 .. 0.5, a 0.5 .. 1.5, inner 1.5 .. 3 (b 1.5 .. 2.5)
    EXPECT_FLOAT_EQ(outer.Duration(), 3);
    Frame(0.25f);
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(a, 0);
    // Now at 1.75: b started at 1.5 and is a quarter done.
    Frame(1.5f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    Frame(1);
    EXPECT_FLOAT_EQ(b, 1);
    // At 2.75 b has ended, but the inner sequence's trailing interval keeps the outer one running
    // until 3.
    EXPECT_TRUE(outer.IsActive());
    Frame(0.25f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ALaterTweenOfTheSamePropertyStartsWhereTheEarlierEnded) {
    float x = 0;
    Sequence s = Tweens::NewSequence();
    // The second tween reads its start value when its turn comes, not when it is built. At 1.5 it
    // is therefore half way from 5 to 10, at 7.5; a start of 0 read early would give 5.
    s.Append(Linear(x, 5, 1)).Append(Linear(x, 10, 1));
    Frame(0.5f);
    EXPECT_NEAR(x, 2.5f, 1e-4f);
    Frame(1);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(SequenceTest, IntervalsAndCallbacksShapeTheLength) {
    float x = 0;
    std::vector<std::string> events;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1, 1))
        .PrependInterval(0.5f)  // tween at 0.5 .. 1.5
        .AppendInterval(0.5f)   // 2
        .InsertCallback(0, [&] { events.push_back("at 0"); })
        .InsertCallback(3, [&] { events.push_back("at 3"); });  // lengthens to 3
    s.OnComplete([&] { events.push_back("complete"); });
    EXPECT_FLOAT_EQ(s.Duration(), 3);
    Frame(0.25f);
    EXPECT_EQ(events, std::vector<std::string>{"at 0"});
    EXPECT_FLOAT_EQ(x, 0) << "still in the prepended interval";
    Frame(0.75f);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    // At 2.5 both the tween and the appended interval are over, yet the callback at 3 still holds
    // the sequence open.
    Frame(1.5f);
    EXPECT_EQ(events.size(), 1u);
    Frame(0.5f);
    // A callback on the very end fires before OnComplete.
    EXPECT_EQ(events, (std::vector<std::string>{"at 0", "at 3", "complete"}));
}

TEST_F(SequenceTest, NestedTweensAreDrivenByTheSequenceAndDieWithIt) {
    float a = 0, b = 0;
    std::vector<std::string> events;
    Tween ta = Linear(a, 1, 0.5f);
    ta.OnStart([&] { events.push_back("a start"); })
        .OnComplete([&] { events.push_back("a complete"); })
        .OnKill([&] { events.push_back("a kill"); });
    Tween tb = Linear(b, 1, 1);
    tb.OnKill([&] { events.push_back("b kill"); });
    Sequence s = Tweens::NewSequence();
    s.Append(ta).Append(tb).OnKill([&] { events.push_back("sequence kill"); });
    EXPECT_TRUE(ta.IsNested());

    ta.Kill();  // controlled by its sequence only
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "controlled by its sequence"));
    EXPECT_TRUE(ta.IsActive());

    // This frame ends exactly where the first tween does, so it starts and completes within one
    // tick.
    Frame(0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"a start", "a complete"}));
    EXPECT_TRUE(ta.IsComplete());
    EXPECT_TRUE(ta.IsActive()) << "done, but alive while its sequence runs";
    Frame(0.25f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
    s.Kill();
    // Kill reaches the nested tweens in timeline order first, including the one already complete,
    // and the sequence itself last.
    EXPECT_EQ(events,
              (std::vector<std::string>{"a start", "a complete", "a kill", "b kill", "sequence kill"}));
    EXPECT_FALSE(tb.IsActive());
    Frame(0.25f);
    EXPECT_NEAR(b, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, NestedDelayAndLoopsCountOnTheTimeline) {
    float a = 0, b = 0;
    Sequence s = Tweens::NewSequence();
    // The delay counts once and the loops twice: 0.5 + 2 * 0.5 = 1.5, and the second tween brings
    // it to 2.5.
    s.Append(Linear(a, 1, 0.5f).SetDelay(0.5f).SetLoops(2)).Append(Linear(b, 1, 1));
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Frame(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // At 1.25 the second loop is 0.25 in. Had the delay been repeated, the tween would still be
    // waiting here.
    Frame(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-4f) << "second loop";
    Frame(0.75f);
    EXPECT_FLOAT_EQ(a, 1);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheItemsAndFireCallbacksEachLoop) {
    float x = 0, y = 0;
    int atStart = 0, atEnd = 0, steps = 0;
    Sequence s = Tweens::NewSequence();
    // One pass lasts 2 and the two loops 4, with callbacks on both edges of the pass.
    s.AppendCallback([&] { ++atStart; })
        .Append(Linear(x, 1, 1))
        .Append(Linear(y, 2, 1))
        .AppendCallback([&] { ++atEnd; })
        .SetLoops(2)
        .OnStepComplete([&] { ++steps; });
    Frame(1.5f);
    EXPECT_NEAR(y, 1, 1e-4f);
    // A single frame crosses the loop edge, so the end callback of the first pass and the start
    // callback of the second both fire in it.
    Frame(0.75f);  // 0.25 into the second loop: y back at its start, x a quarter on
    EXPECT_NEAR(x, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 0);
    EXPECT_EQ(atStart, 2);
    EXPECT_EQ(atEnd, 1);
    Frame(1.75f);
    EXPECT_FLOAT_EQ(y, 2);
    EXPECT_EQ(atEnd, 2);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheTimelineBackwards) {
    float x = 0, y = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1, 1)).Append(Linear(y, 1, 1)).SetLoops(2, LoopType::Yoyo);
    // 2.5 is 0.5 into the backward pass, which is position 1.5 on the timeline: y is half way and
    // x still at its end. After one more second the position is 0.5.
    Frame(2.5f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Frame(1);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(y, 0);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ANestedTweenWithADestroyedTargetEndsTheSequenceSilently) {
    GameObject* go = GameObject::Create("holder");
    Holder* h = go->AddComponent<Holder>();
    bool completed = false;
    Sequence s = Tweens::NewSequence();
    // SetTarget ties the tween to the component's life. The lambdas hold a bare pointer, so
    // without it they would go on using the component after its destruction.
    s.Append(Tweens::To([h] { return h->value; }, [h](float v) { h->value = v; }, 1.0f, 1.0f).SetTarget(h));
    s.OnComplete([&] { completed = true; });
    Frame(0.25f);
    Object::Destroy(go);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_FALSE(s.IsActive());
    // Ending because a target has gone does not count as completing.
    EXPECT_FALSE(completed);
    EXPECT_EQ(m_log.Count(LogType::Exception) + m_log.Count(LogType::Error), 0u);
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndTweensThatRunAlone) {
    float a = 0, b = 0;
    Tween running = Linear(a, 1, 1);
    // This frame starts the tween on its own, and a tween that has started can no longer be
    // nested.
    Frame(0.1f);
    Sequence s = Tweens::NewSequence();
    s.Append(running);
    EXPECT_FALSE(running.IsNested());
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "before it has started"));
    EXPECT_FLOAT_EQ(s.Duration(), 0);
    // Gives the still empty sequence a length, so that the next frame starts it and leaves it
    // running.
    s.AppendInterval(1);
    Frame(0.1f);
    s.Append(Linear(b, 1, 1));
    EXPECT_TRUE(m_log.Contains(LogType::Warning, "cannot take new items"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    // Appending the sequence to itself must change nothing either.
    s.Append(s);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
}

TEST_F(SequenceTest, ACallbackPastTheEndExtendsItAndTheSequenceCanBeAwaited) {
    float x = 0;
    bool moveEnded = false;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1, 0.4f)).InsertCallback(0.6f, [&] { moveEnded = true; });
    EXPECT_FLOAT_EQ(s.Duration(), 0.6f);
    // The task is taken before the first tick and completes in the frame that reaches 0.6, not
    // when the tween ends at 0.4.
    Task<void> done = s.AwaitCompletion();
    Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(moveEnded);
    EXPECT_FALSE(done.IsCompleted());
    Frame(0.1f);
    EXPECT_TRUE(moveEnded);
    EXPECT_TRUE(done.IsCompleted());
}

TEST_F(SequenceTest, GotoBackRestoresTheStartValues) {
    float x = 0, y = 10;
    Sequence s = Tweens::NewSequence();
    s.Append(Linear(x, 1, 1)).Append(Linear(y, 20, 1));
    Frame(1.5f);
    EXPECT_NEAR(y, 15, 1e-3f);
    // Going back rewinds both tweens to the values they started from, 0 and 10, and leaves the
    // sequence paused.
    s.Goto(0);
    EXPECT_FLOAT_EQ(x, 0);
    EXPECT_FLOAT_EQ(y, 10);
    EXPECT_FALSE(s.IsPlaying());
    s.Goto(1.5f);
    EXPECT_NEAR(x, 1, 1e-4f);
    EXPECT_NEAR(y, 15, 1e-3f);
    // A paused sequence would not reach its end by itself.
    s.Kill();
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ADelayedCallIsAnEmptyTimedSequence) {
    int calls = 0;
    // The last argument selects real time; the time scale of 0 below would otherwise hold the call
    // back for good.
    Tween t = Tweens::DelayedCall(
        1, [&] { ++calls; }, true);
    Time::SetTimeScale(0);
    // Three frames reach 0.75, and the fourth reaches the delay of 1.
    Frames(3, 0.25f);
    EXPECT_EQ(calls, 0);
    Frame(0.25f);
    EXPECT_EQ(calls, 1) << "real time, not stopped by the time scale";
    // The time scale outlives this test, so it is put back for those that follow.
    Time::SetTimeScale(1);
}
