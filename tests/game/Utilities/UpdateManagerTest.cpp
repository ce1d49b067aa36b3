/*
 * Exercises the static register and unregister calls of UpdateManager and the broadcasts it makes
 * in a frame. Listeners append to a log when called, so the tests can compare order and number of
 * calls after stepping the world. The tick counter is read inside callbacks as well as outside.
 * Bound listeners are often locals, so a test that keeps the manager alive across cases has to
 * unregister them before they go out of scope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Utilities/UpdateManager.h"

using namespace Engine;
using Tarn::UpdateManager;

namespace {
struct Listener {
    // Not owned: the test's vector must outlive the listener's registration.
    std::vector<std::string>* log;
    // Shared by OnUpdate and OnLate, so it shows the tick seen by both phases in call order.
    std::vector<uint64_t> ticks;
    bool unregisterSelf = false;
    bool registerOther = false;
    void OnUpdate() {
        ticks.push_back(UpdateManager::CurrentTick());
        log->push_back("update");
        // Builds a new Action for removal; it matches the registered one because it binds the same
        // method and object, so callers need not keep the original.
        if (unregisterSelf) UpdateManager::UnregisterUpdate(Action::Bind<&Listener::OnUpdate>(this));
        if (registerOther) {
            // Cleared before registering, so Other is added once and not again on later updates.
            registerOther = false;
            UpdateManager::RegisterUpdate(Action::Bind<&Listener::Other>(this));
        }
    }
    void Other() { log->push_back("other"); }
    void OnLate() {
        ticks.push_back(UpdateManager::CurrentTick());
        log->push_back("late");
    }
};
}  // namespace

TEST(UpdateManagerTest, CreatesTheNamedManagerAndCountsFromOne) {
    EXPECT_EQ(0u, UpdateManager::CurrentTick());  // creates it
    ASSERT_NE(nullptr, UpdateManager::I());
    EXPECT_EQ("__UpdateManager (Singleton)", UpdateManager::I()->gameObject()->name());
    std::vector<std::string> log;
    Listener l{&log, {}};
    UpdateManager::RegisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
    UpdateManager::RegisterLateUpdate(Action::Bind<&Listener::OnLate>(&l));
    World::Get().RunFrames(2);
    // The update and late update of one frame see the same tick, and the first frame reads 1.
    EXPECT_EQ((std::vector<uint64_t>{1, 1, 2, 2}), l.ticks);
    EXPECT_EQ((std::vector<std::string>{"update", "late", "update", "late"}), log);
}

TEST(UpdateManagerTest, RegistrationTable) {
    struct Case {
        const char* name;
        int registrations;
        int unregistrations;
        bool unregisterSelf;
        bool registerOther;
        std::vector<std::string> frame1;
        std::vector<std::string> frame2;
    };
    // A broadcast follows the list as it stood when it began: a listener added during frame 1 is
    // first heard in frame 2. Registrations are counted, so two minus one removal still leaves one
    // call per frame.
    const Case cases[] = {
        {"twice runs twice", 2, 0, false, false, {"update", "update"}, {"update", "update"}},
        {"one removal leaves one", 2, 1, false, false, {"update"}, {"update"}},
        {"unknown removal changes nothing", 1, 0, false, false, {"update"}, {"update"}},
        {"self removal: gone next frame", 1, 0, true, false, {"update"}, {}},
        {"added inside: next frame", 1, 0, false, true, {"update"}, {"update", "other"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> log;
        Listener l{&log, {}};
        l.unregisterSelf = c.unregisterSelf;
        l.registerOther = c.registerOther;
        for (int i = 0; i < c.registrations; ++i)
            UpdateManager::RegisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
        for (int i = 0; i < c.unregistrations; ++i)
            UpdateManager::UnregisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
        // Runs in all rows and must have no effect; the row named for an unknown removal rests on
        // this call.
        UpdateManager::UnregisterUpdate(Action::Bind<&Listener::Other>(&l));  // never registered
        World::Get().Tick();
        EXPECT_EQ(c.frame1, log) << c.name;
        log.clear();
        World::Get().Tick();
        EXPECT_EQ(c.frame2, log) << c.name;
        // Up to two registrations can be left, hence two removals. The listener dies with this
        // loop pass while the manager lives on, so a leftover would be called on a dead object in
        // the next row; surplus removals do nothing.
        UpdateManager::UnregisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
        UpdateManager::UnregisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
        UpdateManager::UnregisterUpdate(Action::Bind<&Listener::Other>(&l));
    }
}

TEST(UpdateManagerTest, AfterDestructionNothingRegistersAndTickReadsZero) {
    UpdateManager* m = UpdateManager::I();
    World::Get().RunFrames(3);
    EXPECT_EQ(3u, UpdateManager::CurrentTick());  // started in frame 1, before its first Update
    Object::Destroy(m->gameObject());
    // Destroy takes effect at the end of a frame, so one must pass before the manager counts as
    // gone.
    World::Get().Tick();
    std::vector<std::string> log;
    Listener l{&log, {}};
    UpdateManager::RegisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
    World::Get().Tick();
    EXPECT_TRUE(log.empty());
    // Once the manager was destroyed, reading the tick no longer creates it, unlike the first read
    // in a new run.
    EXPECT_EQ(0u, UpdateManager::CurrentTick());
    EXPECT_EQ(nullptr, UpdateManager::I());
}

TEST(UpdateManagerTest, ThrowingCallbackEndsThatBroadcastOnly) {
    LogCapture capture;
    struct Bad {
        void Throw() { throw std::runtime_error("bad callback"); }
    } bad;
    std::vector<std::string> log;
    Listener l{&log, {}};
    // Registered first so that the exception cuts off the listener behind it, which is why the log
    // stays empty.
    UpdateManager::RegisterUpdate(Action::Bind<&Bad::Throw>(&bad));
    UpdateManager::RegisterUpdate(Action::Bind<&Listener::OnUpdate>(&l));
    World::Get().RunFrames(2);
    EXPECT_TRUE(log.empty());
    // One exception for each of the two frames: the throwing callback stays registered, and the
    // frame loop and the tick count go on.
    EXPECT_EQ(2u, capture.Count(LogType::Exception));
    EXPECT_EQ(2u, UpdateManager::CurrentTick());
}

TEST(UpdateManagerTest, AComponentDestroyedWithoutUnregisteringIsNotCalledAgain) {
    struct Ticker : MonoBehaviour {
        // Points to a counter in the test, which can still be read after the component is
        // destroyed.
        int* calls = nullptr;
        void OnTick() { ++*calls; }
    };
    using Register = void (*)(const Action&);
    const struct {
        const char* list;
        Register reg;
    } cases[] = {{"update", &UpdateManager::RegisterUpdate},
                 {"late update", &UpdateManager::RegisterLateUpdate}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        int calls = 0;
        auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
        ticker->calls = &calls;
        c.reg(Action::Bind<&Ticker::OnTick>(ticker));
        World::Get().Tick();
        Object::Destroy(ticker->gameObject());  // and never unregistered
        World::Get().Tick();                    // still alive in this frame
        World::Get().RunFrames(2);
        // One call before Destroy and one in the frame where the object is still alive; the two
        // frames after that add none.
        EXPECT_EQ(2, calls);
    }
}
