// Callables that remove themselves while they run: a frame hook, a per-frame stream disposed
// from its own notification, a log listener. Each reads what it captured after its removal, so
// the address sanitizer catches a list that destroys the running callable.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "engine/rx/Observable.h"

using namespace Engine;

TEST(SelfRemovingListenersTest, ARunningCallableOutlivesItsOwnRemoval) {
    struct Case {
        const char* name;
        // Registers a callable that calls `removeSelf` and then `after`; returns nothing.
        std::function<void(std::function<void()> body)> install;
        std::function<void()> trigger;
    };
    auto removal = std::make_shared<std::function<void()>>();
    const Case cases[] = {
        {"a frame hook removes itself",
         [removal](std::function<void()> body) {
             auto id = std::make_shared<int>(0);
             *id = World::Get().AddHook(FramePhase::AfterUpdate, [id, body] { body(); });
             *removal = [id] { World::Get().RemoveHook(*id); };
         },
         [] { World::Get().Tick(); }},
        {"a per-frame stream is disposed from its own notification",
         [removal](std::function<void()> body) {
             auto sub = std::make_shared<Rx::Subscription>();
             *sub = Rx::EveryUpdate().Subscribe([body](int64_t) { body(); });
             *removal = [sub] { sub->Dispose(); };
         },
         [] { World::Get().Tick(); }},
        {"a log listener removes itself",
         [removal](std::function<void()> body) {
             auto id = std::make_shared<int>(0);
             *id = Debug::AddListener([id, body](const LogEntry&) { body(); });
             *removal = [id] { Debug::RemoveListener(*id); };
         },
         [] { Debug::Log("line"); }},
    };
    bool oldEcho = Debug::Echo();
    Debug::SetEcho(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        std::string seen;
        auto text = std::make_shared<std::string>("kept");
        c.install([&calls, &seen, removal, text] {
            ++calls;
            (*removal)();
            seen += *text;  // the callable's own capture, read after its removal
        });
        text.reset();
        c.trigger();
        c.trigger();
        EXPECT_EQ(1, calls);
        EXPECT_EQ("kept", seen);
    }
    Debug::SetEcho(oldEcho);
}
