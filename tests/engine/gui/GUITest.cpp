#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/gui/GUI.h"
#include "engine/loop/World.h"

using namespace Engine;

namespace {
class Overlay : public MonoBehaviour {
public:
    void OnEnable() override { GUI::AddDrawer(Action::Bind<&Overlay::Draw>(this)); }
    void OnDisable() override { GUI::RemoveDrawer(Action::Bind<&Overlay::Draw>(this)); }
    void Draw() { GUI::Label(Rect(1, 2, 3, 4), text, 12, Color(1, 0, 0, 1)); }
    std::string text = "hello";
};
}  // namespace

TEST(GUITest, EachPassCollectsTheLabelsOfItsDrawers) {
    GUI::Reset();
    auto* go = GameObject::Create("Overlay");
    auto* overlay = go->AddComponent<Overlay>();
    World::Get().Tick();
    ASSERT_EQ(1u, GUI::Labels().size());
    EXPECT_EQ("hello", GUI::Labels()[0].text);
    EXPECT_EQ(Rect(1, 2, 3, 4), GUI::Labels()[0].rect);
    EXPECT_EQ(12, GUI::Labels()[0].fontSize);
    EXPECT_EQ(Color(1, 0, 0, 1), GUI::Labels()[0].color);
    overlay->text = "changed";
    World::Get().Tick();
    ASSERT_EQ(1u, GUI::Labels().size());  // labels do not pile up across passes
    EXPECT_EQ("changed", GUI::Labels()[0].text);
    overlay->SetEnabled(false);
    World::Get().Tick();
    EXPECT_TRUE(GUI::Labels().empty());
    EXPECT_EQ(0u, GUI::DrawerCount());
    Object::Destroy(go);
    World::Get().Tick();
}

namespace {
class Form : public MonoBehaviour {
public:
    void OnEnable() override { GUI::AddDrawer(Action::Bind<&Form::Draw>(this)); }
    void OnDisable() override { GUI::RemoveDrawer(Action::Bind<&Form::Draw>(this)); }
    void Draw() {
        first = GUI::TextField(Rect(0, 0, 10, 10), first);
        second = GUI::TextField(Rect(0, 20, 10, 10), second);
        if (GUI::Button(Rect(0, 40, 10, 10), "Go")) ++goes;
        if (GUI::Button(Rect(0, 60, 10, 10), "Go")) ++others;
    }
    std::string first = "a", second = "b";
    int goes = 0, others = 0;
};
}  // namespace

TEST(GUITest, TypedTextAndPressesReachTheNextPassOnly) {
    GUI::Reset();
    auto* form = GameObject::Create("Form")->AddComponent<Form>();
    World::Get().Tick();
    ASSERT_EQ(4u, GUI::Controls().size());
    EXPECT_EQ(GUIControl::Kind::TextField, GUI::Controls()[0].kind);
    EXPECT_EQ("Go", GUI::Controls()[2].text);
    EXPECT_EQ(Rect(0, 40, 10, 10), GUI::Controls()[2].rect);
    GUI::Type("typed");
    GUI::Press("Go");
    GUI::Press("Missing");
    World::Get().Tick();
    EXPECT_EQ("typed", form->first) << "the first field takes it";
    EXPECT_EQ("b", form->second);
    EXPECT_EQ(1, form->goes) << "the first button with the label";
    EXPECT_EQ(0, form->others);
    World::Get().Tick();
    EXPECT_EQ(1, form->goes) << "once per press";
    EXPECT_EQ("typed", GUI::Controls()[0].text);
    GUI::Press("Go");
    GUI::Press("Go");
    World::Get().Tick();
    EXPECT_EQ(2, form->goes);
    EXPECT_EQ(1, form->others) << "a second press reaches the second button of the label";
}
