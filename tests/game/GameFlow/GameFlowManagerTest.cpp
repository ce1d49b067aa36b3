/*
 * Drives a flow manager through adding a graph to a branch, giving that branch's engine its
 * record, and advancing with the lock on and off. Add has to come before Init, which throws for a
 * branch that has no engine yet. The engine is reached through Current(), so the manager's calls
 * and the engine's direct ones are checked against the same state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Exceptions.h"
#include "game/GameFlow/GameFlowManager.h"

using namespace Tarn::GameFlow;
using Tarn::Branchs::Branch;
using Tarn::Common::FlowData;

namespace {

std::shared_ptr<GameFlowSetting> Graph() {
    auto setting = std::make_shared<GameFlowSetting>();
    auto node = std::make_shared<GameFlowInfo>(std::make_shared<GameFlowId>(10101));
    for (const char* value : {"Talk/Ch1/Intro", "NPO/Ch1/Drawer"}) {
        auto action = std::make_shared<GameFlowAction>();
        action->Value = value;
        node->Actions.push_back(action);
    }
    setting->Infos.push_back(node);
    return setting;
}

}  // namespace

TEST(GameFlowManagerTest, KeepsOneEnginePerBranchAndHandsItTheRecord) {
    GameFlowManager manager;
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.CurrentStepAction(), nullptr);
    EXPECT_THROW(manager.Init(Branch::Production, std::make_shared<FlowData>()), Engine::ArgumentException);

    auto setting = Graph();
    manager.Add(Branch::Production, setting);
    GameFlowBase* first = manager.Current();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Setting(), setting);
    manager.Add(Branch::Production, setting);
    EXPECT_NE(manager.Current(), nullptr);

    auto record = std::make_shared<FlowData>();
    manager.Init(Branch::Production, record);
    EXPECT_EQ(manager.Mode, Branch::Production);
    EXPECT_EQ(manager.Current()->Data(), record);

    // The step action is the current action of the node the flow stands at.
    manager.Current()->CurrentStepId = setting->Infos[0]->GameFlowId;
    EXPECT_EQ(manager.CurrentStepAction(), setting->Infos[0]->Actions[0]);
    // CurrentStepId is the same shared object as the node's id, so moving the node's pointer moves
    // the manager's step too: 0 gives the first of the two actions, 1 the last, after which there
    // is no next.
    setting->Infos[0]->GameFlowId->SetPointer(1);
    EXPECT_EQ(manager.CurrentStepAction(), setting->Infos[0]->Actions[1]);
    EXPECT_EQ(manager.NextStepAction(), nullptr);
}

TEST(GameFlowManagerTest, NextFlowDoesNothingWhileLocked) {
    GameFlowManager manager;
    manager.Add(Branch::Production, std::make_shared<GameFlowSetting>());
    manager.Init(Branch::Production, std::make_shared<FlowData>());
    int gameOvers = 0;
    static const char kKey = 0;
    manager.RegisterEvent(Branch::Production, {}, {},
                          GameFlowBase::GameOverHandler::Make(&kKey, [&] { ++gameOvers; }), {});
    // A graph without nodes is already game over, so an unlocked NextFlow would call the handler
    // at once; a count of 0 therefore shows that the lock held.
    ASSERT_TRUE(manager.Current()->IsGameOver());

    manager.SetLock(true);
    manager.NextFlow(0);
    manager.Current()->NextFlow(0);
    EXPECT_EQ(gameOvers, 0) << "the engine's own advance is refused too";
    manager.Add(Branch::Production, std::make_shared<GameFlowSetting>());
    manager.Init(Branch::Production, std::make_shared<FlowData>());
    manager.Current()->NextFlow(0);
    EXPECT_EQ(gameOvers, 0) << "an engine added while locked is locked";
    // The handler is registered again under the same key, yet the advance after unlocking must
    // call it exactly once.
    manager.RegisterEvent(Branch::Production, {}, {},
                          GameFlowBase::GameOverHandler::Make(&kKey, [&] { ++gameOvers; }), {});
    manager.SetLock(false);
    manager.NextFlow(0);
    EXPECT_EQ(gameOvers, 1);
}
