#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;
using namespace UiTest;

// The control at (0, 200) 200 x 40: the open list's rows stand below it, 40 high each.
TEST(DropdownTest, ATapOpensTheListAndAChoiceSetsTheCaptionAndNotifiesOnce) {
    MakeEventSystem();
    Canvas* canvas = MakeCanvas("Canvas");
    auto* dropdown =
        MakeImage("flows", canvas->transform(), {0, 200, 200, 40})->gameObject()->AddComponent<Dropdown>();
    auto* caption = MakeRect("Label", dropdown->transform(), {0, 0, 200, 40})->AddComponent<Text>();
    dropdown->m_captionText = caption;
    std::vector<int> chosen;
    static const char key = 0;
    dropdown->onValueChanged().AddListener(Callback<int>::Make(&key, [&](int v) { chosen.push_back(v); }));

    EXPECT_EQ(dropdown->value(), -1);
    dropdown->AddOptions({"10101", "10102", "10201"});
    EXPECT_EQ(caption->text(), "10101");

    dropdown->Select(2);  // a closed list chooses nothing
    EXPECT_TRUE(chosen.empty());
    TapAt({100, 220});
    ASSERT_TRUE(dropdown->isExpanded());
    ASSERT_NE(dropdown->list(), nullptr);
    EXPECT_EQ(dropdown->list()->transform()->childCount(), 3);
    TapAt({100, 100});  // the third row
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->list(), nullptr);
    EXPECT_EQ(caption->text(), "10201");
    TapAt({100, 220});
    TapAt({100, 220});  // closed again without a choice
    EXPECT_FALSE(dropdown->isExpanded());
    dropdown->SetValue(2);  // no change, no news
    dropdown->SetValue(9);  // clamped to the last
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "10101");

    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), -1);
    EXPECT_EQ(caption->text(), "");
}

TEST(DropdownTest, ContentFillsTheOptionsAndTheValue) {
    auto tree = std::make_shared<Json>(Json::parse(R"({"name": "Flows", "components": [{"$type": "Dropdown",
        "m_Options": [{"m_Text": "A"}, {"m_Text": "B"}], "m_Value": 1}]})"));
    GameObject* go = Instantiate(Prefab(tree, "Flows"));
    auto* dropdown = go->GetComponent<Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->options()[1].text, "B");
    EXPECT_EQ(dropdown->value(), 1);
}
