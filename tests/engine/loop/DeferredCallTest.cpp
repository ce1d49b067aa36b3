/*
 * Checks when calls handed to World::CallLater run, and what happens when one throws or its owner
 * dies. A call runs at the deferred point near the end of a frame, after LateUpdate and the
 * EndOfFrame hooks but before destroyed objects are removed. A call asked for at or after that
 * point waits for the next frame. Asker lets each test put its own code into Update and
 * LateUpdate.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {

struct Asker : MonoBehaviour {
    std::function<void()> onUpdate, onLateUpdate;
    void Update() override {
        // An empty std::function throws when called, so an unset handler has to be skipped.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }
};

}  // namespace

TEST(DeferredCallTest, RunsAtTheFramesDeferredPointOrTheNextOne) {
    struct Case {
        const char* where;
        DeferTo when;
        int framesLater;  // after the frame it was asked in (or, between frames, after the last one)
    };
    // With the first Tick as frame 1, a call asked in Update of frame 2 runs in frame 2 or 3. One
    // asked between frames has askedIn 1 and runs in 2, whichever DeferTo is given. One asked from
    // a deferred call in frame 2 runs in 3.
    const Case cases[] = {
        {"update", DeferTo::ThisFrame, 0},   {"update", DeferTo::NextFrame, 1},
        {"between", DeferTo::ThisFrame, 1}, {"between", DeferTo::NextFrame, 1},
        {"deferred", DeferTo::ThisFrame, 1}, {"deferred", DeferTo::NextFrame, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + (c.when == DeferTo::ThisFrame ? " this frame" : " next frame"));
        // Drops the hook and the asker of the case before, whose lambdas refer to that case's
        // locals.
        World::Get().Reset();
        World& w = World::Get();
        int askedIn = -1, ranIn = -1;
        std::string order;
        auto call = [&] {
            ranIn = Time::frameCount();
            order += "call ";
        };
        auto* a = GameObject::Create("asker")->AddComponent<Asker>();
        a->onLateUpdate = [&] { order += "late "; };
        w.AddHook(FramePhase::EndOfFrame, [&] { order += "end "; });
        w.Tick();  // Start
        if (std::string(c.where) == "update") {
            a->onUpdate = [&] {
                // Asks once; otherwise later frames would overwrite askedIn and ask again.
                if (askedIn >= 0) return;
                askedIn = Time::frameCount();
                w.CallLater(call, c.when);
            };
        } else if (std::string(c.where) == "between") {
            askedIn = Time::frameCount();
            w.CallLater(call, c.when);
        } else {
            w.CallLater([&] {
                askedIn = Time::frameCount();
                w.CallLater(call, c.when);
            });
        }
        order.clear();
        w.RunFrames(3);
        EXPECT_EQ(askedIn + c.framesLater, ranIn);
        // The three words must be neighbours, which shows that the call comes straight after the
        // EndOfFrame hook.
        EXPECT_NE(std::string::npos, order.find("late end call")) << order;
    }
}

TEST(DeferredCallTest, AThrowingCallIsLoggedAndCallsOfDeadOwnersAreDropped) {
    World& w = World::Get();
    Ref<GameObject> gone(GameObject::Create("gone"));
    Ref<GameObject> kept(GameObject::Create("kept"));
    std::string ran;
    LogCapture log;
    // Asked first, so the calls behind it prove that an exception does not stop the rest.
    w.CallLater([] { throw std::runtime_error("deferred boom"); });
    w.CallLater([&] { ran += "plain "; });
    w.CallLater([&] { ran += "gone "; }, DeferTo::NextFrame, gone.get());
    w.CallLater([&] { ran += "kept "; }, DeferTo::NextFrame, kept.get());
    Object::Destroy(gone.get());
    w.Tick();
    EXPECT_EQ("plain gone kept ", ran);  // `gone` is destroyed only at the end of that frame
    ran.clear();
    GameObject* doomed = kept.get();
    w.CallLater([&, doomed] {
        Object::Destroy(doomed);  // at the end of this frame, before the call asked here
        // Asked from a deferred call, so it falls to the next frame, and by then its owner is gone
        // and the call is dropped. Two frames are run to cover both.
        w.CallLater([&] { ran += "doomed "; }, DeferTo::ThisFrame, doomed);
    });
    w.RunFrames(2);
    EXPECT_EQ("", ran);
    EXPECT_TRUE(log.Contains(LogType::Exception, "deferred boom"));
}

TEST(DeferredCallTest, AnObjectDestroyedInTheFrameIsStillThereForItsCall) {
    World& w = World::Get();
    auto* a = GameObject::Create("asker")->AddComponent<Asker>();
    w.Tick();
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    Ref<Asker> ref(a);
    bool alive = false;
    a->onUpdate = [&] {
        Object::Destroy(a->gameObject());
        // No DeferTo is given, and the call still runs within this Tick, ahead of the removal.
        w.CallLater([&] { alive = static_cast<bool>(ref); });
    };
    w.Tick();
    EXPECT_TRUE(alive);
    EXPECT_FALSE(ref);
}
