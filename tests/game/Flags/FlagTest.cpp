/*
 * Checks that flag values reach the store and the components that react to them. A trigger turns a
 * flag on by raising an End event on the domain event bus and off by raising a Start event, and
 * the scene object, animator and action changers answer such events for their own key. The
 * changers take their first state from FlagManager when the world first ticks, so a test sets the
 * flag and the fields before that tick and raises events after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Flags/FlagChanger_Action.h"
#include "game/Flags/FlagChanger_Animator.h"
#include "game/Flags/FlagChanger_SceneObject.h"
#include "game/Flags/FlagManager.h"
#include "game/Flags/FlagTrigger.h"
#include "tests/AnimatorFixtures.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace FlowTest;
using Flag::FlagManager;

namespace {

const std::string kKey = "Flag/Ch1/DrawerOpened";

// Goes straight to the bus without a FlagTrigger, so a test can pick the state: the changers show
// their true look on End and their false look on Start.
void RaiseFlag(ActionState state, const std::string& key = kKey) {
    Utilities::DomainEvents::Raise(std::make_shared<ActionEvent>(ActionType::Flag, state, key));
}

class FlagTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(LoadDemo(), nullptr); }
    // Objects die with the test: their handlers capture its locals.
    void TearDown() override {
        // A test may already have destroyed one of its objects, as the scene object test does with
        // its changer; an emptied Ref is skipped.
        for (auto& go : m_objects)
            if (go) Engine::Object::Destroy(go.get());
        Engine::World::Get().Tick();
    }
    Engine::GameObject* Make(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        m_objects.emplace_back(go);
        return go;
    }
    Engine::LogCapture log;

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_objects;
};

TEST_F(FlagTest, InitSetsEveryRowFalseAndUnknownKeysReadFalseWithAWarning) {
    // This key has no row in the table, so its absence after Init shows that Init rebuilds the map
    // and does not just reset the values.
    FlagManager::I()->SetState("Flag/Ch1/Other", true);
    FlagManager::I()->Init();
    // Exactly the table's rows: the stray key is gone, the rows are there.
    EXPECT_EQ(0u, FlagManager::I()->States.count("Flag/Ch1/Other"));
    EXPECT_EQ(1u, FlagManager::I()->States.count("Flag/Ch1/DrawerOpened"));
    for (const auto& [key, value] : FlagManager::I()->States) EXPECT_FALSE(value) << key;
    EXPECT_FALSE(FlagManager::I()->IsTrue("Flag/Ch1/Missing"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Flag/Ch1/Missing"));
    FlagManager::I()->SetState("Flag/Ch1/Missing", true);
    EXPECT_TRUE(FlagManager::I()->IsTrue("Flag/Ch1/Missing"));
}

TEST_F(FlagTest, TriggerRaisesItsKeyAndNothingWithoutOne) {
    auto* trigger = Make("Trigger")->AddComponent<Flag::FlagTrigger>();
    GameFlowBase flow(Branchs::Branch::Production, nullptr);
    RecordingDispatcher seen(flow);
    // The key is still empty here, so this call must raise nothing; the exact two-message list at
    // the end would show a third.
    trigger->SetTrue();
    trigger->m_flagKey = kKey;
    trigger->SetTrue();
    EXPECT_TRUE(FlagManager::I()->IsTrue(kKey));
    trigger->SetFalse();
    EXPECT_EQ(seen.messages, (std::vector<std::string>{"Flag End " + kKey, "Flag Start " + kKey}));
}

TEST_F(FlagTest, SceneObjectChangerFollowsTheFlagAndSkipShowsTheFalseLook) {
    Engine::GameObject* closed = Make("ClosedDrawer");
    Engine::GameObject* go = Make("Changer");
    auto* changer = go->AddComponent<Flag::FlagChanger_SceneObject>();
    changer->m_flagKey = kKey;
    changer->m_false = Engine::Ref<Engine::GameObject>(closed);
    Engine::World::Get().Tick();  // Start reads the flag: false
    EXPECT_TRUE(closed->activeSelf());
    RaiseFlag(ActionState::End);
    EXPECT_FALSE(closed->activeSelf());
    RaiseFlag(ActionState::Start);
    EXPECT_TRUE(closed->activeSelf());
    // Hides the drawer first, or Skip would find it already shown and prove nothing.
    RaiseFlag(ActionState::End);
    RaiseFlag(ActionState::Skip);
    EXPECT_TRUE(closed->activeSelf());
    RaiseFlag(ActionState::End, "Flag/Ch1/AnswerA");
    EXPECT_TRUE(closed->activeSelf()) << "another key";
    // Disabled, it keeps its look until the next message and does not re-read the flag.
    changer->SetEnabled(false);
    // End would hide the drawer if the disabled changer still listened, or if it caught up on
    // being enabled again.
    RaiseFlag(ActionState::End);
    changer->SetEnabled(true);
    EXPECT_TRUE(closed->activeSelf());
    Engine::Object::Destroy(go);
    Engine::World::Get().Tick();
    RaiseFlag(ActionState::End);
    EXPECT_TRUE(closed->activeSelf());
}

TEST_F(FlagTest, AnimatorAndActionChangers) {
    FlagManager::I()->SetState(kKey, true);
    Engine::GameObject* go = Make("Changers");
    auto* animator = TarnTest::AddAnimator(
        go,
        TarnTest::Controller({TarnTest::Layer("Base Layer", {TarnTest::State("Idle", 1, true)}, "Idle")},
                             {TarnTest::Parameter("Open", Engine::AnimatorControllerParameterType::Bool)}));
    auto* byAnimator = go->AddComponent<Flag::FlagChanger_Animator>();
    byAnimator->m_flagKey = kKey;
    byAnimator->m_animator = Engine::Ref<Engine::Animator>(animator);
    byAnimator->m_paramBool = "Open";
    go->AddComponent<Flag::FlagChanger_Animator>()->m_flagKey = kKey;  // no animator: nothing happens
    auto* byAction = go->AddComponent<Flag::FlagChanger_Action>();
    byAction->m_flagKey = kKey;
    std::vector<bool> calls;
    // Each callback is made with the address of its own object, and the two addresses differ
    // although the values are equal.
    static const char kOn = 0, kOff = 0;
    byAction->EnableAction.AddListener(Engine::Callback<>::Make(&kOn, [&] { calls.push_back(true); }));
    byAction->DisableAction.AddListener(Engine::Callback<>::Make(&kOff, [&] { calls.push_back(false); }));
    Engine::World::Get().Tick();
    EXPECT_TRUE(animator->GetBool("Open"));
    RaiseFlag(ActionState::Start);
    EXPECT_FALSE(animator->GetBool("Open"));
    // The first tick finds the flag true and calls EnableAction once; the Start event then calls
    // DisableAction once.
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

}  // namespace
