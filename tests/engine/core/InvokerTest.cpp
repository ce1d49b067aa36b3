// Delayed calls by name: due on scaled time, cancelled by name or all at once, dropped with
// their component, refused for methods the type does not have.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invoker.h"
#include "engine/core/ListPool.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {

// Notes the scaled time of its calls. Ring and Knock can be invoked by name because Reflect
// registers them; Say is registered too, but takes an argument, which makes it the case to refuse.
class Bell : public MonoBehaviour {
public:
    std::vector<double> rings, knocks;
    void Ring() { rings.push_back(Time::timeAsDouble()); }
    void Knock() { knocks.push_back(Time::timeAsDouble()); }
    void Say(int) {}
    static void Reflect(TypeBuilder<Bell>& t) {
        t.Method("Ring", &Bell::Ring);
        t.Method("Knock", &Bell::Knock);
        t.Method("Say", &Bell::Say);
    }
};
// Constructed during static initialization, so no test has to register Bell itself.
inline const RegisterComponent<Bell> kBellComponent;

class InvokerTest : public TarnTest::FreshWorld {
protected:
    // The initializer runs for each test, after the FreshWorld base is constructed, so the tests
    // do not share a bell.
    Bell* bell = GameObject::Create("Bell")->AddComponent<Bell>();
};

TEST_F(InvokerTest, RunsOnceWhenItsDelayHasPassedOnScaledTime) {
    struct Case {
        float delay, timeScale;
        int framesBefore;  // frames of 1/60 s before the call is due
    };
    // A delay of 1 s at normal speed takes 60 frames. At double speed 0.5 s passes in 0.25 s of
    // real time, which is 15 frames. A delay of zero still waits for the next tick instead of
    // calling at once.
    for (Case c : {Case{1.0f, 1, 60}, Case{0.5f, 2, 15}, Case{0, 1, 1}}) {
        bell->rings.clear();
        Time::SetTimeScale(c.timeScale);
        ASSERT_TRUE(Invoker::Invoke(bell, "Ring", c.delay));
        EXPECT_TRUE(Invoker::IsInvoking(bell, "Ring"));
        // Stops one frame short of the due time, so the single tick below must be the one that
        // makes the call. For the zero delay this runs no frames.
        world().RunFrames(c.framesBefore - 1);
        EXPECT_TRUE(bell->rings.empty()) << c.delay;
        world().Tick();
        EXPECT_EQ(1u, bell->rings.size()) << c.delay;
        EXPECT_FALSE(Invoker::IsInvoking(bell));
        // Another 90 frames, longer than the longest delay, show that the call does not repeat.
        world().RunFrames(90);
        EXPECT_EQ(1u, bell->rings.size()) << c.delay;
    }
    Time::SetTimeScale(1);
}

TEST_F(InvokerTest, CancelByNameLeavesTheOthersAndCancelAllClearsThem) {
    Invoker::Invoke(bell, "Ring", 0.5f);
    Invoker::Invoke(bell, "Knock", 0.5f);
    Invoker::CancelInvoke(bell, "Ring");
    EXPECT_FALSE(Invoker::IsInvoking(bell, "Ring"));
    EXPECT_TRUE(Invoker::IsInvoking(bell, "Knock"));
    world().RunFor(0.6f);
    EXPECT_TRUE(bell->rings.empty());
    EXPECT_EQ(1u, bell->knocks.size());

    Invoker::Invoke(bell, "Ring", 0.5f);
    Invoker::Invoke(bell, "Knock", 0.2f);
    // Without a name both calls go, although their delays differ. The knock count stays at the 1
    // left by the first half.
    Invoker::CancelInvoke(bell);
    EXPECT_FALSE(Invoker::IsInvoking(bell));
    world().RunFor(0.6f);
    EXPECT_TRUE(bell->rings.empty());
    EXPECT_EQ(1u, bell->knocks.size());
}

TEST_F(InvokerTest, CallsOfADestroyedComponentAreDropped) {
    Invoker::Invoke(bell, "Ring", 0.1f);
    // A second bell with the same method and delay: dropping must go by component, not by method
    // name.
    auto* other = GameObject::Create("Other")->AddComponent<Bell>();
    Invoker::Invoke(other, "Ring", 0.1f);
    Object::Destroy(bell->gameObject());
    world().Tick();
    EXPECT_FALSE(Invoker::IsInvoking(bell));
    world().RunFor(0.2f);
    EXPECT_EQ(1u, other->rings.size());
}

TEST_F(InvokerTest, AnUnknownMethodOrOneWithAnArgumentIsRefused) {
    LogCapture log;
    EXPECT_FALSE(Invoker::Invoke(bell, "Missing", 0.1f));
    // Say exists, but Invoke has no argument to pass to it, so it is refused just like a missing
    // name.
    EXPECT_FALSE(Invoker::Invoke(bell, "Say", 0.1f));
    EXPECT_FALSE(Invoker::Invoke(nullptr, "Ring", 0.1f));
    EXPECT_FALSE(Invoker::IsInvoking(bell));
    EXPECT_TRUE(log.Contains("Bell.Missing couldn't be called"));
}

TEST(ListPoolTest, AListComesBackEmptyWithItsCapacity) {
    const int* storage = nullptr;
    {
        auto list = ListPool<int>::Get();
        list->assign(100, 7);
        // Kept only to compare addresses later. The handle gives the list back at the end of this
        // scope.
        storage = list->data();
    }
    // Holds only if no other int list lay free in the pool before this test.
    EXPECT_EQ(1u, ListPool<int>::CountFree());
    auto again = ListPool<int>::Get();
    EXPECT_TRUE(again->empty());
    EXPECT_GE(again->capacity(), 100u);
    EXPECT_EQ(storage, again->data());
    auto second = ListPool<int>::Get();  // the pool is empty: a new one
    EXPECT_NE(again.get(), second.get());
    EXPECT_EQ(0u, ListPool<int>::CountFree());
}

}  // namespace
