/*
 * Drives the debug menus the way a developer would and checks what they change in the running
 * game. The first fixture starts Main on a small flow graph with its own data folder; console
 * options and the flow panel then lead to the same place, a stored flow record and a restarted
 * flow engine. The inspector panels depend on a build setting that their test changes and puts
 * back. The second fixture needs none of that: it assembles a DebugUI with two tabs by hand, and
 * each test calls Init itself once the parts are in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "engine/gui/DebugConsole.h"
#include "engine/gui/RuntimeInspector.h"
#include "engine/loop/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Common/Debug/DebugTab.h"
#include "game/Common/Debug/DebugUI.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/GameFlow/GameFlowBranch.h"
#include "game/GameFlow/Main.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Debug/DebugGameFlowUI.h"
#include "game/UI/Debug/InspectorPanelHandler.h"
#include "tests/TempFolder.h"
#include "tests/game/GameFlow/FlowGraphBuilder.h"
#include "tests/game/GameFlow/FlowTestSupport.h"

using namespace Tarn;

namespace {

// The demo pack with Main started on a fresh data folder: the console holds the game's options.
class DebugMenusTest : public ::testing::Test {
protected:
    void SetUp() override {
        Branchs::BranchInfo* branch = FlowTest::LoadDemo();
        ASSERT_NE(branch, nullptr);
        // Nodes of later chapters to jump to (the demo has one chapter).
        branch->GameFlow =
            FlowTest::Graph({{10101, {}}, {20101, {}}, {20102, {}}, {20103, {}}, {30101, {}}, {30102, {}}});
        // Set before Main::I(), so that records saved from the start on land in the test's own
        // folder.
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        main = Main::I();
        ASSERT_NE(main, nullptr);
    }
    // A reference into the live settings, not a copy: what a test changes here stays changed until
    // it is put back.
    Common::BuildSetting& Build() { return *Settings::SettingManager::I()->Game()->Debugger->BuildSetting; }
    // The stored record of the debugger's branch, and the one the restarted flow engine runs.
    std::shared_ptr<Common::FlowData> Stored() {
        // Looked up again on each call, so it gives the record that the latest jump stored.
        return Common::DeviceCacher::GetBranchData(Branchs::Branch::Production)->FlowData;
    }

    TarnTest::TempFolder data;
    Main* main = nullptr;
    Engine::LogCapture log;
};

// A jump marks as passed the nodes before its target in the same chapter and no others: 20103 gets
// {20101, 20102}, while 30102 gets just {30101}, without chapter 2. Choosing a chapter goes to its
// first node, so nothing is passed.
TEST_F(DebugMenusTest, ConsoleFlowJumpsStoreARecordThereAndRestartTheFlow) {
    struct Case {
        const char* option;
        const char* value;
        int id;
        std::vector<int32_t> passed;
    };
    // The order matters for the check after the loop: Ch2 is the last chapter chosen, and the
    // manual ids come after it.
    const Case cases[] = {
        {"TargetingGameFlow", "Ch3", 30101, {}},
        {"TargetingGameFlow", "Ch2", 20101, {}},
        {"TargetGameFlowIdManual", "20103", 20103, {20101, 20102}},
        {"TargetGameFlowIdManual", "30102", 30102, {30101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        std::string error;
        ASSERT_TRUE(Engine::DebugConsole::SetOption(c.option, c.value, &error)) << error;
        ASSERT_NE(Stored(), nullptr);
        EXPECT_EQ(Stored()->RecordId->Id, c.id);
        EXPECT_EQ(Stored()->PassGroups, c.passed);
        ASSERT_NE(main->Gameflow(), nullptr);
        // The record on disk and the one the engine runs are checked separately, as storing a jump
        // without restarting the flow would leave the game where it was.
        EXPECT_EQ(main->Gameflow()->Data()->RecordId->Id, c.id);
        // A chapter choice fills in the manual option too: after Ch3 it reads 30101.
        EXPECT_EQ(Engine::DebugConsole::GetOption("TargetGameFlowIdManual"), std::to_string(c.id));
        EXPECT_TRUE(log.Contains("Load flow : " + std::to_string(c.id)));
    }
    // It doesn't work the other way round: the manual jump to 30102 leaves the chapter option at
    // Ch2.
    EXPECT_EQ(Engine::DebugConsole::GetOption("TargetingGameFlow"), "Ch2");

    // Text that is no number names flow id 0, which the graph lacks: a new game's record.
    ASSERT_TRUE(Engine::DebugConsole::SetOption("TargetGameFlowIdManual", "Ch2"));
    // SetOption still succeeds, and the record starts at 10101, the graph's first node.
    EXPECT_EQ(Stored()->RecordId->Id, 10101);
    EXPECT_TRUE(log.Contains("Load flow : Ch2"));
}

TEST_F(DebugMenusTest, TheOtherOptionsReachTheirSettings) {
    ASSERT_TRUE(Engine::DebugConsole::SetOption("CurrentTimeScale", "2"));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 2);
    // One step is 0.5, so a step of -1 takes 2 down to 1.5.
    ASSERT_TRUE(Engine::DebugConsole::StepOption("CurrentTimeScale", -1));
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
    // The time scale is global, so it is put back before anything else runs.
    Engine::Time::SetTimeScale(1);
    ASSERT_TRUE(Engine::DebugConsole::SetOption("ShowGameFlow", "true"));
    EXPECT_TRUE(Settings::SettingManager::I()->Game()->Debugger->IsShowGameFlowList);
    Settings::SettingManager::I()->Game()->Debugger->IsShowGameFlowList = false;
    ASSERT_TRUE(Engine::DebugConsole::SetOption("ResetAchievements", ""));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Start to reset the game achievements"));
    // An exact match: adding, renaming or reordering a category in the console means changing this
    // list.
    EXPECT_EQ(Engine::DebugConsole::Categories(), (std::vector<std::string>{"Debug", "Gameflow", "Mobile"}));
}

TEST_F(DebugMenusTest, TheFlowPanelIsFilledOnlyWhenSwitchedOnAndAChoiceLoadsThere) {
    Engine::GameObject* go = Engine::GameObject::Create("DebugGameFlow");
    auto* dropdown = go->AddComponent<Engine::Dropdown>();
    auto* panel = go->AddComponent<UI::DebugGameFlowUI>();
    panel->m_dropdown = dropdown;
    // Static, so the address given to the listener stays valid however long the dropdown lives.
    // The value is never read.
    static const char kKey = 0;
    // The index is dropped here, so OnChangeValue has to read the choice from the panel's
    // dropdown.
    dropdown->onValueChanged().AddListener(
        Engine::Callback<int>::Make(&kKey, [panel](int) { panel->OnChangeValue(); }));

    // Switching off hides the object and fills nothing, so a panel that is never opened doesn't
    // read the flow keys.
    panel->Switch(false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(panel->m_datas.empty());
    EXPECT_TRUE(dropdown->options().empty());

    panel->Switch(true);
    EXPECT_TRUE(go->activeSelf());
    const std::vector<std::string> keys = Settings::SettingManager::I()->GetFlowKeys();
    // At least two keys are needed, since the test goes on to pick index 1.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(panel->m_datas, keys);
    ASSERT_EQ(dropdown->options().size(), keys.size());
    EXPECT_EQ(dropdown->options()[1].text, keys[1]);

    panel->Switch(true);  // refilled, not doubled
    EXPECT_EQ(dropdown->options().size(), keys.size());
    // Setting the value fires the listener, which loads the flow at once; option 1 and keys[1]
    // must therefore mean the same node.
    dropdown->SetValue(1);
    EXPECT_EQ(std::to_string(Stored()->RecordId->Id), keys[1]);
    EXPECT_TRUE(log.Contains("Load flow : " + keys[1]));
}

// The handler looks at the build switch when it starts: with it off, no panels are made and the
// accessors give null. With it on, one copy of the prefab is made, and its toggle shows and hides
// both panels.
TEST_F(DebugMenusTest, TheInspectorPanelsAreMadeOnceWhereTheirSwitchIsOnAndFollowTheToggle) {
    auto tree = std::make_shared<Engine::Json>(Engine::Json::parse(R"({"name": "Panels", "children": [
        {"name": "Toggle", "components": [{"$type": "Toggle", "m_IsOn": false}]},
        {"name": "Hierarchy", "components": [{"$type": "RuntimeHierarchy"}]},
        {"name": "Inspector", "components": [{"$type": "RuntimeInspector"}]}]})"));
    auto panels = std::make_shared<Engine::Prefab>(tree, "Panels");
    auto make = [&](const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        auto* handler = go->AddComponent<UI::InspectorPanelHandler>();
        // The prefab has to be assigned before the tick below, during which the handler makes its
        // panels.
        handler->debugPanels = panels;
        Engine::World::Get().Tick();
        return handler;
    };
    // Remembered before the first change, so the last line can restore it for the current
    // environment.
    const bool was = Build().GetCurrentConfig(Common::EnvironmentActiveType::SupportRuntimeInspector);
    Build().SetConfig(Build().Environment, Common::EnvironmentActiveType::SupportRuntimeInspector, false);
    UI::InspectorPanelHandler* off = make("Off");
    EXPECT_EQ(off->transform()->childCount(), 0);
    EXPECT_EQ(off->debugToggle(), nullptr);

    Build().SetConfig(Build().Environment, Common::EnvironmentActiveType::SupportRuntimeInspector, true);
    UI::InspectorPanelHandler* on = make("On");
    ASSERT_EQ(on->transform()->childCount(), 1);
    ASSERT_NE(on->debugToggle(), nullptr);
    ASSERT_NE(on->hierarchy(), nullptr);
    // The link must go both ways, so that each panel can reach the other.
    EXPECT_EQ(on->hierarchy()->ConnectedInspector(), on->inspector());
    EXPECT_EQ(on->inspector()->ConnectedHierarchy(), on->hierarchy());
    EXPECT_FALSE(on->hierarchy()->gameObject()->activeSelf());  // the toggle starts off
    on->debugToggle()->SetIsOn(true);
    EXPECT_TRUE(on->hierarchy()->gameObject()->activeSelf());
    EXPECT_TRUE(on->inspector()->gameObject()->activeSelf());
    on->debugToggle()->SetIsOn(false);
    EXPECT_FALSE(on->inspector()->gameObject()->activeSelf());
    // Going inactive and active again must not make a second set: the child count stays at 1.
    on->gameObject()->SetActive(false);
    on->gameObject()->SetActive(true);
    Engine::World::Get().Tick();
    EXPECT_EQ(on->transform()->childCount(), 1);
    Build().SetConfig(Build().Environment, Common::EnvironmentActiveType::SupportRuntimeInspector, was);
}

// Two tabs, each with its image, label, collider and page, under the root's tab holder.
class DebugUITest : public ::testing::Test {
protected:
    // Only the page is assigned by hand. The tab's image, label text and collider are never set
    // here, so DebugTab has to find them on its own object and child, which is why they are added
    // before it.
    Common::DebugTab* MakeTab(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->transform()->SetParent(tabs->transform());
        Engine::GameObject* label = Engine::GameObject::Create("Label");
        label->transform()->SetParent(go->transform());
        label->AddComponent<Engine::Text>();
        go->AddComponent<Engine::Image>();
        go->AddComponent<Engine::BoxCollider2D>();
        auto* tab = go->AddComponent<Common::DebugTab>();
        tab->m_page = Engine::GameObject::Create(std::string(name) + "Page");
        return tab;
    }
    void SetUp() override {
        Engine::GameObject* rootGo = Engine::GameObject::Create("DebugUI");
        tabs = Engine::GameObject::Create("Tabs");
        tabs->transform()->SetParent(rootGo->transform());
        first = MakeTab("Flow");
        second = MakeTab("Chapter");
        // Added once both tabs are under their holder. Its fields are filled in next, and nothing
        // uses them until a test calls Init.
        root = rootGo->AddComponent<Common::DebugUI>();
        root->m_rootTab = tabs;
        root->m_mask = Engine::GameObject::Create("Mask");
        root->m_panel = Engine::GameObject::Create("Panel");
        Engine::GameObject* buttonGo = Engine::GameObject::Create("Open");
        buttonGo->AddComponent<Engine::Image>();
        button = buttonGo->AddComponent<Engine::Button>();
        Engine::GameObject* arrow = Engine::GameObject::Create("Arrow");
        arrow->transform()->SetParent(buttonGo->transform());
        auto* image = arrow->AddComponent<Engine::Image>();
        // The target graphic is the arrow's image and not the button's own, so it is the arrow
        // that the open and closed states show or hide.
        button->SetTargetGraphic(image);
        root->m_button = button;
    }
    // A selected tab has its page showing and its collider off, so it can't be clicked again.
    // Selected and Normal aren't opposites: a tab that switched only in part fails both, so the
    // tests catch a half-done change.
    static bool Selected(Common::DebugTab* tab) {
        return tab->m_page->activeSelf() && !tab->m_collider->enabled() &&
               tab->m_image->color() == tab->m_selectImg && tab->m_text->color() == tab->m_selectText;
    }
    static bool Normal(Common::DebugTab* tab) {
        return !tab->m_page->activeSelf() && tab->m_collider->enabled() &&
               tab->m_image->color() == tab->m_normalImg && tab->m_text->color() == tab->m_normalText;
    }

    Engine::GameObject* tabs = nullptr;
    Common::DebugTab* first = nullptr;
    Common::DebugTab* second = nullptr;
    Common::DebugUI* root = nullptr;
    Engine::Button* button = nullptr;
};

TEST_F(DebugUITest, InitSelectsTheFirstTabAndAClickMovesTheSelection) {
    root->Init();
    ASSERT_EQ(root->tabs().size(), 2u);
    // The first tab is the first child of the holder, here Flow, since MakeTab parents them in the
    // order they are made.
    EXPECT_EQ(root->current(), first);
    EXPECT_TRUE(Selected(first));
    EXPECT_TRUE(Normal(second));
    EXPECT_EQ(first->m_normalImg, Engine::Color(50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1));

    Engine::PointerEventData click;
    // A single click must change both tabs: the new one is selected and the old one gets back its
    // normal colours and its collider, so that it can be chosen again.
    second->OnPointerClick(click);
    EXPECT_EQ(root->current(), second);
    EXPECT_TRUE(Selected(second));
    EXPECT_TRUE(Normal(first));
}

// Init leaves the panel closed, whatever state its objects had in the scene; here they were
// created active. The arrow is hidden in two ways at once, with alpha 0 and its graphic disabled,
// and opening has to undo both.
TEST_F(DebugUITest, TheButtonOpensAndClosesThePanelAndItsMask) {
    root->Init();
    EXPECT_FALSE(root->isOpen());
    EXPECT_FALSE(root->m_panel->activeSelf());
    EXPECT_FALSE(root->m_mask->activeSelf());
    EXPECT_FLOAT_EQ(button->targetGraphic()->color().a, 0);
    EXPECT_FALSE(button->targetGraphic()->enabled());
    button->Press();
    EXPECT_TRUE(root->isOpen());
    EXPECT_TRUE(root->m_panel->activeSelf());
    EXPECT_TRUE(root->m_mask->activeSelf());
    EXPECT_FLOAT_EQ(button->targetGraphic()->color().a, 1);
    EXPECT_TRUE(button->targetGraphic()->enabled());
    // Called directly, it does what a press does and flips the state, so from open it closes the
    // panel.
    root->TriggerOpenPage();
    EXPECT_FALSE(root->m_panel->activeSelf());
}

TEST_F(DebugUITest, WithoutTabsNothingIsSelected) {
    // Takes the place of the holder from SetUp, so Init finds no tabs and must leave the current
    // one null instead of reaching for a first.
    root->m_rootTab = Engine::GameObject::Create("Empty");
    root->Init();
    EXPECT_TRUE(root->tabs().empty());
    EXPECT_EQ(root->current(), nullptr);
}

}  // namespace
