/*
 * Checks the text, position and colour of the debug overlay that shows a flow's open nodes, its
 * steps and the back stack, along with the records built for jumping to a node. Drawing is
 * observed by running one GUI pass and reading the labels it leaves. The flow block shares a line
 * pointer with its caller: it starts at the given line and moves the pointer past what it drew, so
 * that blocks can be stacked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "game/GameFlow/Main.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/InputManager.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"
#include "tests/game/Input/BackSystem/FakeBackTarget.h"

using namespace FlowTest;
using Type = GameFlow::GameFlowType;

namespace {

// The labels one overlay pass leaves.
std::vector<Engine::GUILabel> Pass(const std::function<void()>& draw) {
    static const int key = 0;
    Engine::Action drawer = Engine::Action::Make(&key, draw);
    Engine::GUI::AddDrawer(drawer);
    Engine::GUI::RunPass();
    // The drawer holds references to the calling test's locals, so it must not stay registered for
    // a later pass. The labels are still readable after the removal.
    Engine::GUI::RemoveDrawer(drawer);
    return Engine::GUI::Labels();
}

// Both nodes are open after Init. The second action of 10101 carries the extra true that the
// messages show as "(Auto)".
struct OverlayFlow {
    GameFlowBase flow{Branchs::Branch::Production,
                      Graph({{10101, {{Type::NP_Click, "N1"}, {Type::Talk, "Talk/Ch1/Intro", true}}},
                             {10102, {{Type::Flag, "Flag/Ch1/AnswerA"}}}})};
    OverlayFlow() {
        LoadDemo();
        flow.Init(std::make_shared<Common::FlowData>());
    }
};

TEST(FlowOverlay, MessagesOfNodesAndActions) {
    OverlayFlow f;
    ASSERT_EQ(f.flow.CurrentFlows.size(), 2u);
    EXPECT_EQ(Main::FormatMessage(f.flow, f.flow.CurrentFlows[0]), "10101：#01 NP_Click－N1  ");
    EXPECT_EQ(Main::GetDebugMsg_Flow(f.flow),
              (std::vector<std::string>{"10101：#01 NP_Click－N1  ", "10102：#01 Flag－Flag/Ch1/AnswerA  "}));
    auto info = f.flow.GetInfo(10101);
    EXPECT_EQ(Main::FormatMessage(info->Actions[1]), "Talk－Talk/Ch1/Intro  (Auto)");
    // A null id, the id 0 and an id that is not in the graph all give an empty text rather than an
    // error.
    for (const auto& empty : {GameFlowBase::IdPtr{}, std::make_shared<GameFlow::GameFlowId>(0),
                              std::make_shared<GameFlow::GameFlowId>(10199)})
        EXPECT_EQ(Main::FormatMessage(f.flow, empty), "");
    EXPECT_EQ(Main::FormatMessage(GameFlowBase::ActionPtr{}), "");
    std::vector<std::string> step = Main::GetDebugMsg_Step(f.flow);
    ASSERT_EQ(step.size(), 2u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the line open.
    EXPECT_EQ(step[0].rfind("＃目前步驟：", 0), 0u);
    EXPECT_EQ(step[1].rfind("＃下個步驟：", 0), 0u);
}

TEST(FlowOverlay, FlowBlockLinesRectanglesAndColours) {
    OverlayFlow f;
    // With 10101 as the step being entered and its pointer at #01, the magenta line names the
    // action that follows, #02.
    f.flow.EnteringStepId = f.flow.CurrentFlows[0];
    int32_t pointer = 0;
    std::vector<Engine::GUILabel> labels = Pass([&] { Main::DrawGameFlowDebug(&f.flow, pointer); });
    ASSERT_EQ(labels.size(), 4u);
    struct Expected {
        const char* text;
        Engine::Rect rect;
        Engine::Color color;
    };
    const Engine::Color green{0, 1, 0, 1}, magenta{1, 0, 1, 1}, blue{0, 0, 1, 1};
    const Expected expected[] = {
        {"＃目前進行：10101：#01 NP_Click－N1  ", {40, 0, 500, 50}, green},
        {"完成後觸發 => 10101：#02 Talk－Talk/Ch1/Intro  (Auto)", {40, 45, 500, 50}, magenta},
        {"＃待完成項目：", {40, 90, 500, 50}, blue},
        {"10101：#01 NP_Click－N1  \n10102：#01 Flag－Flag/Ch1/AnswerA  ", {40, 135, 500, 100}, blue},
    };
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text) << i;
        EXPECT_EQ(labels[i].rect, expected[i].rect) << i;
        EXPECT_EQ(labels[i].color, expected[i].color) << i;
        EXPECT_EQ(labels[i].fontSize, 36) << i;
    }
    // Lines are 45 apart and the blocks take 1 + 1 + 1 + 2 of them, hence 5. The last block starts
    // at 3 * 45 = 135 and is 2 * 50 = 100 high.
    EXPECT_EQ(pointer, 5);
}

TEST(FlowOverlay, NoOpenNodeDrawsNoFlowLines) {
    OverlayFlow f;
    f.flow.CurrentFlows.clear();
    int32_t pointer = 0;
    EXPECT_TRUE(Pass([&] { Main::DrawGameFlowDebug(&f.flow, pointer); }).empty());
    EXPECT_EQ(pointer, 0) << "the next block starts at line 0";
    EXPECT_TRUE(Pass([&] { Main::DrawGameFlowDebug(nullptr, pointer); }).empty());
}

TEST(FlowOverlay, DebugRecordPassesTheEarlierGroupsOfItsStep) {
    struct Row {
        int32_t id;
        std::vector<int32_t> passed;
    };
    // The last two digits of an id are the group and those before them the step: 10203 is group 3
    // of step 102, so 10201 and 10202 are passed. Groups 0 and 1 have nothing before them.
    const Row rows[] = {{10203, {10201, 10202}}, {10201, {}}, {10100, {}}, {30304, {30301, 30302, 30303}}};
    for (const Row& row : rows) {
        auto data = GameFlowController::GetDebugData(GameFlow::GameFlowId(row.id));
        EXPECT_EQ(data->RecordId->Id, row.id);
        EXPECT_EQ(data->PassGroups, row.passed) << row.id;
        EXPECT_EQ(data->Pointer(), 0);
    }
}

}  // namespace

namespace {

TEST(FlowOverlay, BackStackLinesMarkIgnoredTargets) {
    Engine::World::Get().Reset();
    Engine::GameObject::Create("Input")->AddComponent<Inputs::InputManager>();
    Inputs::BackManager* back = Inputs::BackManager::I();
    TarnTest::FakeBackTarget hall("Hall", Inputs::BackPriority::View, nullptr);
    TarnTest::FakeBackTarget bag("Bag", Inputs::BackPriority::ItemStorage, nullptr);
    bag.canBack = false;
    back->Push(&hall);
    Engine::World::Get().Tick();
    back->Push(&bag);
    Engine::World::Get().Tick();
    EXPECT_EQ(Main::GetBackStacks(),
              (std::vector<std::string>{
                  "Hall canback:True showBtn:True priority:View",
                  "<color=#F28500>Bag canback:False showBtn:True priority:ItemStorage</color>"}));
    // The fakes are locals whose addresses were pushed, so they come off the stack, newest first,
    // before they are destroyed.
    back->Pop(&bag);
    back->Pop(&hall);
    Engine::World::Get().Tick();
}

}  // namespace
