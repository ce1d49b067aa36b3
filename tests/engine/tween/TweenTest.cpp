#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void TearDown() override {
        Tweens::KillAll();
        Time::SetTimeScale(1);
    }
    static void Frame(float dt) { World::Get().Tick(dt); }
    static void Frames(int n, float dt) { World::Get().RunFrames(n, dt); }
    Tween FloatTo(float& value, float end, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
    LogCapture m_log;
};

// A component whose field a tween writes.
struct Fader : MonoBehaviour {
    float alpha = 1;
    int writes = 0;
    bool startTween = false;
    void Update() override {
        if (!startTween) return;
        startTween = false;
        Tweens::To([this] { return alpha; }, [this](float a) { alpha = a, ++writes; }, 0.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetTarget(this);
    }
};

Task<void> WaitFor(Tween tween, std::vector<std::string>* log, CancellationToken token = {}) {
    log->push_back("waiting");
    try {
        co_await tween.AwaitCompletion(token);
        log->push_back("resumed@" + std::to_string(Time::frameCount()));
    } catch (const OperationCanceledException&) {
        log->push_back("canceled");
    }
}

}  // namespace

TEST_F(TweenTest, FloatRunsOverItsDurationThenCompletesAndDies) {
    float v = 0;
    int completed = 0;
    Tween t = FloatTo(v, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    EXPECT_EQ(v, 0) << "nothing moves before the next frame";
    EXPECT_TRUE(t.IsActive());
    Frame(0.25f);
    EXPECT_NEAR(v, 2.5f, 1e-4f);
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(t.Duration(), 1);
    Frames(2, 0.25f);
    EXPECT_NEAR(v, 7.5f, 1e-4f);
    EXPECT_EQ(completed, 0);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive()) << "a completed tween is killed";
    Frame(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(v, 10);
}

TEST_F(TweenTest, EaseShapesTheProgressAndTheDefaultIsOutQuad) {
    float a = 0, b = 0, c = 0;
    FloatTo(a, 1, 1);
    FloatTo(b, 1, 1).SetEase(Ease::InQuad);
    FloatTo(c, 1, 1).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
    Frame(0.25f);
    EXPECT_NEAR(a, 0.4375f, 1e-5f);
    EXPECT_NEAR(b, 0.0625f, 1e-5f);
    EXPECT_NEAR(c, 0.15625f, 1e-5f);
}

TEST_F(TweenTest, EveryFrameShowsTheEaseAtItsDefaults) {
    // The first frame starts a tween, the later ones take the running path.
    for (Ease ease : {Ease::Linear, Ease::InOutSine, Ease::OutQuad, Ease::InOutElastic, Ease::OutBack,
                      Ease::InOutBounce}) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(ease)));
        float v = 0;
        FloatTo(v, 2, 1).SetEase(ease);
        for (int frame = 1; frame <= 3; ++frame) {
            Frame(0.25f);
            EXPECT_NEAR(v, 2 * Easing::Evaluate(ease, 0.25f * static_cast<float>(frame)), 1e-5f)
                << "frame " << frame;
        }
        Tweens::KillAll();
    }
}

TEST_F(TweenTest, MadeDuringAFrameItFirstMovesInTheNext) {
    GameObject* go = GameObject::Create("fader");
    Fader* f = go->AddComponent<Fader>();
    Frame(0.1f);  // Start
    f->startTween = true;
    Frame(0.25f);
    EXPECT_EQ(f->writes, 0);
    EXPECT_FLOAT_EQ(f->alpha, 1);
    Frame(0.25f);
    EXPECT_NEAR(f->alpha, 0.75f, 1e-5f);
}

TEST_F(TweenTest, TweensMadeByAnUpdateWaitForTheNextFrameAndTheRestOfThePassRunsOn) {
    // Enough new tweens to move the list of running ones while the pass walks it.
    float a = 0, b = 0;
    std::vector<float> made(300, 0.0f);
    bool make = false;
    FloatTo(a, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
        if (!make) return;
        make = false;
        for (float& m : made) FloatTo(m, 1, 1).SetEase(Ease::Linear);
    });
    FloatTo(b, 1, 1).SetEase(Ease::Linear);
    Frames(2, 0.25f);
    make = true;
    Frame(0.25f);
    EXPECT_NEAR(b, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(made.back(), 0);
    Frame(0.25f);
    EXPECT_NEAR(a, 1, 1e-5f);
    EXPECT_NEAR(made.front(), 0.25f, 1e-5f);
    EXPECT_NEAR(made.back(), 0.25f, 1e-5f);
}

TEST_F(TweenTest, DelayHoldsTheStartUntilItHasPassed) {
    float v = 0;
    std::vector<std::string> events;
    Tween t = FloatTo(v, 1, 1)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f)
                  .OnStart([&] { events.push_back("start@" + std::to_string(v)); })
                  .OnComplete([&] { events.push_back("complete"); });
    v = 0.2f;  // read when the tween starts, after the delay
    Frame(0.25f);
    EXPECT_FLOAT_EQ(v, 0.2f);
    EXPECT_TRUE(events.empty());
    Frame(0.5f);  // 0.25 s past the delay
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].rfind("start@0.2", 0), 0u);
    EXPECT_NEAR(v, 0.2f + 0.8f * 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(t.Delay(), 0.5f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_EQ(events.back(), "complete");
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float at[4];  // after 0.5, 1.5, 2.5, 3 s of a 0 -> 1 linear tween, three loops
    };
    const Case cases[] = {
        {LoopType::Restart, {0.5f, 0.5f, 0.5f, 1.0f}},
        {LoopType::Yoyo, {0.5f, 0.5f, 0.5f, 1.0f}},
        {LoopType::Incremental, {0.5f, 1.5f, 2.5f, 3.0f}},
    };
    for (const auto& c : cases) {
        float v = 0;
        int steps = 0, completes = 0;
        Tween t = FloatTo(v, 1, 1).SetEase(Ease::Linear).SetLoops(3, c.type);
        t.OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        EXPECT_FLOAT_EQ(t.Duration(), 3);
        EXPECT_FLOAT_EQ(t.Duration(false), 1);
        const float times[4] = {0.5f, 1.0f, 1.0f, 0.5f};
        for (int i = 0; i < 4; ++i) {
            Frame(times[i]);
            EXPECT_NEAR(v, c.at[i], 1e-4f) << "loop type " << static_cast<int>(c.type) << " step " << i;
        }
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completes, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, YoyoComesBackAndAnInfiniteLoopNeverCompletes) {
    float v = 0;
    Tween yoyo = FloatTo(v, 1, 1).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frame(1.25f);
    // Going back the ease runs backwards in time: at 0.25 s into the return, progress is InQuad(0.75).
    EXPECT_NEAR(v, 0.5625f, 1e-4f);
    Frame(0.75f);
    EXPECT_FLOAT_EQ(v, 0);
    EXPECT_FALSE(yoyo.IsActive());

    float w = 0;
    Tween forever = FloatTo(w, 1, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
    Frames(41, 0.25f);
    EXPECT_TRUE(forever.IsPlaying());
    EXPECT_EQ(forever.CompletedLoops(), 20);
    EXPECT_NEAR(w, 0.5f, 1e-3f);
    forever.Complete();  // cannot complete: ignored
    EXPECT_TRUE(forever.IsActive());
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    float rel = 5;
    FloatTo(rel, 2, 1).SetEase(Ease::Linear).SetRelative();
    float from = 3;
    Tween f = FloatTo(from, 10, 1).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(from, 10) << "a From tween shows its start at once";
    float fromValue = 3;
    FloatTo(fromValue, 10, 1).SetEase(Ease::Linear).From(6.0f);
    EXPECT_FLOAT_EQ(fromValue, 6);
    float fromRelative = 3;
    FloatTo(fromRelative, 1, 1).SetEase(Ease::Linear).From(true);
    EXPECT_FLOAT_EQ(fromRelative, 4);

    Frame(0.5f);
    EXPECT_NEAR(rel, 6, 1e-5f);
    EXPECT_NEAR(from, 6.5f, 1e-5f);
    EXPECT_NEAR(fromValue, 8, 1e-5f);
    EXPECT_NEAR(fromRelative, 3.5f, 1e-5f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(rel, 7);
    EXPECT_FLOAT_EQ(from, 3);
    EXPECT_FLOAT_EQ(fromValue, 10);
    EXPECT_THROW(FloatTo(from, 1, 1).From(Vector3(1, 2, 3)), TweenException);
}

TEST_F(TweenTest, KillWithoutCompletingSkipsTheCompletionAndKillCompletingRunsIt) {
    float a = 0, b = 0;
    std::vector<std::string> events;
    Tween ta = FloatTo(a, 1, 1).SetEase(Ease::Linear);
    ta.OnComplete([&] { events.push_back("a complete"); }).OnKill([&] { events.push_back("a kill"); });
    Tween tb = FloatTo(b, 1, 1).SetEase(Ease::Linear);
    tb.OnComplete([&] { events.push_back("b complete"); }).OnKill([&] { events.push_back("b kill"); });
    Frame(0.5f);
    ta.Kill();
    tb.Kill(true);
    EXPECT_EQ(events, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
    EXPECT_NEAR(a, 0.5f, 1e-5f) << "a killed tween leaves the value where it was";
    EXPECT_FLOAT_EQ(b, 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Frame(0.5f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    ta.Kill(true);  // a dead handle ignores everything
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, CompleteEarlyRunsTheCompletionAtOnceEvenBeforeTheFirstFrame) {
    float v = 0;
    int completes = 0;
    Tween t = FloatTo(v, 4, 2).SetDelay(1).OnComplete([&] { ++completes; });
    t.Complete();
    EXPECT_FLOAT_EQ(v, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksComeInOrder) {
    float v = 0;
    std::vector<std::string> events;
    auto note = [&](const char* what) { return [&events, what] { events.push_back(what); }; };
    FloatTo(v, 1, 0.5f)
        .SetLoops(2)
        .OnStart(note("start"))
        .OnPlay(note("play"))
        .OnUpdate(note("update"))
        .OnStepComplete(note("step"))
        .OnComplete(note("complete"))
        .OnKill(note("kill"));
    Frame(0.25f);
    Frame(0.5f);
    Frame(0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "play", "update", "update", "step", "update", "step",
                                                "complete", "kill"}));
}

TEST_F(TweenTest, PausePlayAndGoto) {
    float v = 0;
    std::vector<std::string> plays;
    Tween t =
        FloatTo(v, 1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnPlay([&] { plays.push_back("play"); });
    Frame(0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frame(0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    t.Play();
    Frame(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_EQ(plays.size(), 2u) << "resuming plays again";
    t.Goto(0.1f);
    EXPECT_NEAR(v, 0.1f, 1e-5f);
    EXPECT_FALSE(t.IsPlaying());
    Frame(0.25f);
    EXPECT_NEAR(v, 0.1f, 1e-5f);
    t.Goto(1.0f);
    EXPECT_FLOAT_EQ(v, 1);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive()) << "auto-kill off keeps it";
    t.Goto(0.5f, true);
    EXPECT_NEAR(v, 0.5f, 1e-5f);
    EXPECT_FALSE(t.IsComplete());
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
}

TEST_F(TweenTest, TimeScaleSlowsScaledTweensOnly) {
    float scaled = 0, real = 0;
    FloatTo(scaled, 1, 1).SetEase(Ease::Linear);
    FloatTo(real, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0.5f);
    Frames(2, 0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
    Time::SetTimeScale(0);
    Frames(2, 0.25f);
    EXPECT_NEAR(scaled, 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(real, 1);
}

TEST_F(TweenTest, TargetedTweensAreKilledAndQueriedByTarget) {
    int ownerA = 0, ownerB = 0;
    float a1 = 0, a2 = 0, b = 0;
    int completes = 0;
    FloatTo(a1, 1, 1).SetTarget(&ownerA).OnComplete([&] { ++completes; });
    FloatTo(a2, 1, 1).SetTarget(&ownerA).OnComplete([&] { ++completes; });
    Tween tb = FloatTo(b, 1, 1).SetTarget(&ownerB);
    EXPECT_TRUE(Tweens::IsTweening(&ownerA));
    EXPECT_FALSE(Tweens::IsTweening(&b));
    tb.Pause();
    EXPECT_TRUE(Tweens::IsTweening(&ownerB));
    EXPECT_FALSE(Tweens::IsTweening(&ownerB, true)) << "paused";

    EXPECT_EQ(Tweens::Kill(&ownerA, true), 2);
    EXPECT_EQ(completes, 2);
    EXPECT_FLOAT_EQ(a1, 1);
    EXPECT_FALSE(Tweens::IsTweening(&ownerA));
    EXPECT_TRUE(tb.IsActive());
    EXPECT_EQ(Tweens::TotalActiveTweens(), 1);
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenTest, TweenOfADestroyedTargetIsKilledSilently) {
    GameObject* go = GameObject::Create("fader");
    Fader* f = go->AddComponent<Fader>();
    Ref<Fader> ref(f);
    bool completed = false;
    Tween t = Tweens::To([f] { return f->alpha; }, [f](float a) { f->alpha = a, ++f->writes; }, 0.0f, 1.0f)
                  .SetTarget(ref)
                  .OnComplete([&] { completed = true; });
    Frame(0.25f);
    EXPECT_EQ(f->writes, 1);
    EXPECT_TRUE(Tweens::IsTweening(ref));
    Object::Destroy(go);
    Frame(0.25f);  // destroyed at the end of this frame
    ASSERT_FALSE(ref);
    Frame(0.25f);  // the setter would now write into freed memory
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(m_log.Count(LogType::Exception) + m_log.Count(LogType::Error) + m_log.Count(LogType::Warning),
              0u);
}

TEST_F(TweenTest, AFailingSetterIsLoggedAndOnlyItsTweenDies) {
    float ok = 0;
    Tween bad =
        Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1.0f, 1.0f);
    Tween good = FloatTo(ok, 1, 1).SetEase(Ease::Linear);
    Frame(0.5f);
    EXPECT_TRUE(m_log.Contains(LogType::Exception, "setter broke"));
    EXPECT_FALSE(bad.IsActive());
    EXPECT_NEAR(ok, 0.5f, 1e-5f);
    EXPECT_TRUE(good.IsActive());
}

TEST_F(TweenTest, ATaskAwaitsCompletionOrKill) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    Tween ta = FloatTo(a, 1, 0.5f);
    Tween tb = FloatTo(b, 1, 5);
    Task<void> waitA = WaitFor(ta, &log);
    Task<void> waitB = WaitFor(tb, &log);
    EXPECT_FALSE(waitA.IsCompleted());
    Frames(2, 0.25f);
    EXPECT_TRUE(waitA.IsCompleted());
    EXPECT_FALSE(waitB.IsCompleted());
    tb.Kill();
    EXPECT_TRUE(waitB.IsCompleted()) << "a kill also ends the wait";
    EXPECT_EQ(log, (std::vector<std::string>{"waiting", "waiting", "resumed@2", "resumed@2"}));

    // Awaiting a dead tween (or an empty handle) finishes at once.
    EXPECT_TRUE(ta.AwaitCompletion().IsCompleted());
    EXPECT_TRUE(AwaitCompletion(Tween{}).IsCompleted());
}

TEST_F(TweenTest, CancellingTheAwaitKillsTheTween) {
    float v = 0;
    bool completed = false;
    std::vector<std::string> log;
    Tween t = FloatTo(v, 1, 1).OnComplete([&] { completed = true; });
    CancellationTokenSource cts;
    Task<void> wait = WaitFor(t, &log, cts.Token());
    Frame(0.25f);
    cts.Cancel();
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(log.back(), "canceled");
    Frame(1);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, VectorColourAndRotationValues) {
    Vector3 pos(0, 0, 0);
    Tweens::To([&] { return pos; }, [&](Vector3 p) { pos = p; }, Vector3(2, 4, -6), 1).SetEase(Ease::Linear);
    Vector2 v2(1, 1);
    Tweens::To([&] { return v2; }, [&](Vector2 p) { v2 = p; }, Vector2(3, -1), 1).SetEase(Ease::Linear);
    Color color(0, 0, 0, 1);
    Tweens::To([&] { return color; }, [&](Color c) { color = c; }, Color(1, 0.5f, 0, 0), 1)
        .SetEase(Ease::Linear);
    Color faded(0.2f, 0.4f, 0.6f, 1);
    Tweens::ToAlpha([&] { return faded; }, [&](Color c) { faded = c; }, 0, 1).SetEase(Ease::Linear);
    Quaternion q = Quaternion::identity();
    Tweens::To([&] { return q; }, [&](Quaternion r) { q = r; }, Quaternion::Euler(0, 90, 0), 1)
        .SetEase(Ease::Linear);
    Quaternion e = Quaternion::Euler(0, 350, 0);
    Tweens::ToEuler([&] { return e; }, [&](Quaternion r) { e = r; }, Vector3(0, 30, 0), 1)
        .SetEase(Ease::Linear);
    Quaternion wide = Quaternion::identity();
    Tweens::ToEuler([&] { return wide; }, [&](Quaternion r) { wide = r; }, Vector3(0, 360, 0), 1,
                    RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);

    Frame(0.5f);
    EXPECT_EQ(pos, Vector3(1, 2, -3));
    EXPECT_EQ(v2, Vector2(2, 0));
    EXPECT_EQ(color, Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(faded, Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 45, 0)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(e, Quaternion::Euler(0, 10, 0)), 0, 0.05f) << "350 -> 30 the short way";
    EXPECT_NEAR(Quaternion::Angle(wide, Quaternion::Euler(0, 180, 0)), 0, 0.05f) << "a full turn";
    Frame(0.5f);
    EXPECT_NEAR(Quaternion::Angle(q, Quaternion::Euler(0, 90, 0)), 0, 0.05f);
    EXPECT_NEAR(Quaternion::Angle(e, Quaternion::Euler(0, 30, 0)), 0, 0.05f);
}

TEST_F(TweenTest, FloatAndDelayedCallNeedNoProperty) {
    std::vector<float> seen;
    Tweens::Float(2, 4, 1, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    int called = 0;
    Tween call = Tweens::DelayedCall(0.5f, [&] { ++called; });
    Frame(0.25f);
    EXPECT_EQ(called, 0);
    Frame(0.25f);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(call.IsActive());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 3, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationJumpsToTheEndInTheNextFrame) {
    float v = 0;
    int completes = 0;
    FloatTo(v, 3, 0).OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(v, 0);
    Frame(0.01f);
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, CallbacksMayKillOrReplaceTheirOwnTween) {
    float v = 0;
    Tween t;
    int updates = 0;
    t = FloatTo(v, 1, 1).OnUpdate([&] {
        ++updates;
        t.OnUpdate([&] {
            updates += 100;
            t.Kill();
        });
    });
    Frame(0.1f);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(updates, 101);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ChangesReachARunningTweenAtItsNextStep) {
    // `b` runs 0 -> 1 linearly over 1 s and has moved twice (0.5); the change comes between two
    // frames or from the update of `a`, which runs before `b` in the same frame.
    struct Case {
        const char* name;
        bool fromEarlierTween;
        float timeScale;  // of the third frame
        std::function<void(Tween& b)> change;
        float expected;  // b after the third frame
    };
    const Case cases[] = {
        {"another ease", false, 1, [](Tween& b) { b.SetEase(Ease::InQuad); }, 0.5625f},
        {"another ease", true, 1, [](Tween& b) { b.SetEase(Ease::InQuad); }, 0.5625f},
        {"a kill", true, 1, [](Tween& b) { b.Kill(); }, 0.5f},
        {"a pause", true, 1, [](Tween& b) { b.Pause(); }, 0.5f},
        {"a jump back, playing on", true, 1, [](Tween& b) { b.Goto(0.1f, true); }, 0.35f},
        {"real time at half speed", false, 0.5f, [](Tween& b) { b.SetUpdate(true); }, 0.75f},
        {"real time at half speed", true, 0.5f, [](Tween& b) { b.SetUpdate(true); }, 0.75f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.fromEarlierTween ? ", from an earlier tween" : ", between frames"));
        float va = 0, vb = 0;
        Tween a = FloatTo(va, 1, 1).SetEase(Ease::Linear);
        Tween b = FloatTo(vb, 1, 1).SetEase(Ease::Linear);
        Frames(2, 0.25f);
        ASSERT_NEAR(vb, 0.5f, 1e-5f);
        Time::SetTimeScale(c.timeScale);
        if (c.fromEarlierTween)
            a.OnUpdate([&] { c.change(b); });
        else
            c.change(b);
        Frame(0.25f);
        EXPECT_NEAR(vb, c.expected, 1e-5f);
        Tweens::KillAll();
        Time::SetTimeScale(1);
    }
}
