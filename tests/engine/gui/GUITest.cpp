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
