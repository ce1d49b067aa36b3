/*
 * Loads the demo pack's Production settings, builds the game flow from them and compares the text
 * describing what is open at three records: a new game, chapter 1's last step and the story's last
 * step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/FlowOpening.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Common/Datas/FlowData.h"
#include "game/Settings/SettingManager.h"

using namespace Tarn;

TEST(FlowOpeningTest, TheDemoOpensOnItsFirstStep) {
    Engine::LogCapture log;
    ASSERT_TRUE(Engine::ContentPack::Mount(std::string(TARN_SOURCE_DIR) + "/content/demo"));
    auto* settings = Settings::SettingManager::I();
    settings->SetCurrent(Branchs::Branch::Production);
    // The branch has to be loaded before Branch() is read for the flow's table.
    settings->LoadBranchInfo(Branchs::Branch::Production, true);
    ASSERT_NE(settings->Branch(), nullptr);
    GameFlow::GameFlowBase flow(Branchs::Branch::Production, settings->Branch()->GameFlow);
    // A FlowData made without an id stands for a new game, which opens at 10101.
    flow.Init(std::make_shared<Common::FlowData>());
    EXPECT_EQ(App::DescribeFlowOpening(flow),
              "Flow: record 10101; open 10101 Cinema Cinema/Ch1/Open (auto), 10102 Flag Flag/Ch1/AnswerA, "
              "10103 Puzzle Puzzle/Ch1/Logbook; next 10201");
    // Chapter 1's last step looks ahead into chapter 2; the story's last step has nothing after it.
    flow.Init(std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(10401)));
    EXPECT_EQ(App::DescribeFlowOpening(flow),
              "Flow: record 10401; open 10401 Transfer Transfer/Ch1/Ending (auto); next 20101");
    // The same flow is initialised again, so each description has to follow the new record alone.
    flow.Init(std::make_shared<Common::FlowData>(std::make_shared<GameFlow::GameFlowId>(20601)));
    EXPECT_EQ(App::DescribeFlowOpening(flow),
              "Flow: record 20601; open 20601 Transfer Transfer/Ch2/Ending (auto); next nothing");
}
