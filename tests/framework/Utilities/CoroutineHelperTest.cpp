#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "framework/Utilities/CoroutineHelper.h"
#include "framework/Utilities/CoroutineManager.h"

using namespace Engine;
using namespace Basalt;

namespace {
std::vector<std::string> g_log;
void Mark(const std::string& s) {
    g_log.push_back(s + "@" + std::to_string(Time::frameCount()));
}

Routine Step(std::string name, int frames) {
    Mark(name + "+");
    for (int i = 0; i < frames; ++i) co_await NextFrame{};
    Mark(name + "-");
}
Routine FailAtThirdStep() {
    co_await NextFrame{};
    co_await NextFrame{};
    throw std::runtime_error("third step");
}

struct Counter {
    int calls = 0;
    void A() {
        ++calls;
        g_log.push_back("A");
    }
    void B() { g_log.push_back("B"); }
    void C() { g_log.push_back("C"); }
    void RemoveSelf() {
        g_log.push_back("R");
        CoroutineManager::I()->RemoveAction(Action::Bind<&Counter::RemoveSelf>(this));
    }
};
}  // namespace

TEST(CoroutineHelperTest, DelayZeroCallsInALaterFrame) {
    g_log.clear();
    CoroutineManager::I()->Run(CoroutineHelper::Delay(0, [] { Mark("delayed"); }));
    EXPECT_TRUE(g_log.empty());
    World::Get().Tick();
    EXPECT_EQ((std::vector<std::string>{"delayed@1"}), g_log);
}

TEST(CoroutineHelperTest, ChainRunsEachAfterThePreviousEnds) {
    g_log.clear();
    auto* host = CoroutineManager::I();
    std::vector<Routine> steps;
    steps.push_back(Step("a", 1));
    steps.push_back(Step("b", 2));
    steps.push_back(Step("c", 0));
    Coroutine chain = host->Run(CoroutineHelper::Chain(host, std::move(steps)));
    World::Get().RunFrames(5);
    EXPECT_EQ((std::vector<std::string>{"a+@0", "a-@1", "b+@1", "b-@3", "c+@3", "c-@3"}), g_log);
    EXPECT_FALSE(chain.IsRunning());
    Coroutine empty = host->Run(CoroutineHelper::Chain(host, {}));
    EXPECT_FALSE(empty.IsRunning());
}

TEST(CoroutineHelperTest, UntilAsksOncePerFrameAndEndsAtOnceWhenMatching) {
    int asked = 0;
    int value = 0;
    auto* host = CoroutineManager::I();
    Coroutine now = host->Run(CoroutineHelper::Until<int>([&] { return 1; }, 1));
    EXPECT_FALSE(now.IsRunning());
    Coroutine later = host->Run(CoroutineHelper::Until<int>(
        [&] {
            ++asked;
            return value;
        },
        2));
    World::Get().RunFrames(2);
    EXPECT_EQ(3, asked);
    value = 2;
    World::Get().Tick();
    EXPECT_EQ(4, asked);
    EXPECT_FALSE(later.IsRunning());
}

TEST(CoroutineHelperTest, DoCallsAtOnceThenEndsNextFrame) {
    int calls = 0;
    Coroutine c = CoroutineManager::I()->Run(CoroutineHelper::Do([&] { ++calls; }));
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(c.IsRunning());
    World::Get().Tick();
    EXPECT_FALSE(c.IsRunning());
}

TEST(CoroutineHelperTest, SafeCoroutineReportsNormalEndAndErrorOnce) {
    LogCapture log;
    auto* host = CoroutineManager::I();
    std::vector<std::string> reports;
    auto onFinished = [&](std::exception_ptr e) {
        if (!e) {
            reports.push_back("ok");
            return;
        }
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            reports.push_back(ex.what());
        }
    };
    CoroutineHelper::SafeCoroutine(host, Step("s", 1), onFinished);
    CoroutineHelper::SafeCoroutine(host, FailAtThirdStep(), onFinished);
    World::Get().RunFrames(4);
    EXPECT_EQ((std::vector<std::string>{"ok", "third step"}), reports);
    EXPECT_EQ(1u, log.Count(LogType::Exception));  // raised again and reported by the loop
}

TEST(CoroutineHelperTest, ActionsWalkByIndexSoSelfRemovalSkipsTheNextOnce) {
    g_log.clear();
    Counter c;
    auto* m = CoroutineManager::I();
    m->AddAction(Action::Bind<&Counter::RemoveSelf>(&c));
    m->AddAction(Action::Bind<&Counter::B>(&c));
    m->AddAction(Action::Bind<&Counter::C>(&c));
    World::Get().RunFrames(2);
    EXPECT_EQ((std::vector<std::string>{"R", "C", "B", "C"}), g_log);
    g_log.clear();
    m->AddAction(Action::Bind<&Counter::A>(&c));
    m->AddAction(Action::Bind<&Counter::A>(&c));
    m->RemoveAction(Action::Bind<&Counter::A>(&c));
    m->RemoveAction(Action::Bind<&Counter::RemoveSelf>(&c));  // absent: nothing
    m->Update();
    EXPECT_EQ((std::vector<std::string>{"B", "C", "A"}), g_log);
    m->ClearActions();
    m->Update();
    EXPECT_EQ(3u, g_log.size());
}

TEST(CoroutineHelperTest, AnActionOfADestroyedComponentIsNotCalledAgain) {
    struct Ticker : MonoBehaviour {
        int* calls = nullptr;
        void OnTick() { ++*calls; }
    };
    int calls = 0;
    auto* ticker = GameObject::Create("ticker")->AddComponent<Ticker>();
    ticker->calls = &calls;
    CoroutineManager::I()->AddAction(Action::Bind<&Ticker::OnTick>(ticker));
    World::Get().Tick();
    Object::Destroy(ticker->gameObject());  // and never removed
    World::Get().RunFrames(3);
    EXPECT_EQ(2, calls);  // the frame of the destroy included
}
