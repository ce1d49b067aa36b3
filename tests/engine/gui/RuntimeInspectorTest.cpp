/*
 * Checks the text views of the running scene: a hierarchy that lists objects as an indented tree
 * and an inspector that shows the fields of the selected one. The two are connected in both
 * directions, and selecting a path in the hierarchy sets what the inspector shows. The test builds
 * a small tree, compares both dumps, and then destroys the inspected object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/gui/RuntimeInspector.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

using namespace Engine;

namespace {

struct DeskLamp : MonoBehaviour {
    int brightness = 3;
    std::string colour = "amber";
    // The inspector prints the fields named here, in this order.
    static void Reflect(TypeBuilder<DeskLamp>& t) {
        t.Field("brightness", &DeskLamp::brightness);
        t.Field("colour", &DeskLamp::colour);
    }
};
const RegisterComponent<DeskLamp> kDeskLamp;

TEST(RuntimeInspectorTest, TheHierarchyListsTheTreeAndSelectingShowsTheFieldsInTheInspector) {
    World::Get().Reset();
    GameObject* room = GameObject::Create("Room");
    GameObject* lamp = GameObject::Create("Lamp");
    lamp->transform()->SetParent(room->transform());
    // Differs from the default of 3, so the dump must read the live object.
    lamp->AddComponent<DeskLamp>()->brightness = 7;
    GameObject* shelf = GameObject::Create("Shelf");
    shelf->transform()->SetParent(room->transform());
    shelf->SetActive(false);

    GameObject* kept = GameObject::Create("Keeper");
    Object::DontDestroyOnLoad(kept);
    GameObject* panels = GameObject::Create("Panels");
    auto* hierarchy = panels->AddComponent<RuntimeHierarchy>();
    auto* inspector = panels->AddComponent<RuntimeInspector>();
    hierarchy->ConnectInspector(inspector);
    inspector->ConnectHierarchy(hierarchy);

    const std::string scene = SceneManager::GetActiveScene().name();
    const std::string tree = hierarchy->Dump();
    EXPECT_NE(tree.find(scene + "\n  Room\n    Lamp\n    Shelf (inactive)\n"), std::string::npos) << tree;

    EXPECT_NE(tree.find("DontDestroyOnLoad\n  Keeper\n"), std::string::npos) << tree;
    ASSERT_TRUE(hierarchy->SelectPath("DontDestroyOnLoad/Keeper"));
    EXPECT_EQ(hierarchy->selected(), kept);

    ASSERT_TRUE(hierarchy->SelectPath(scene + "/Room/Lamp"));
    EXPECT_EQ(hierarchy->selected(), lamp);
    EXPECT_EQ(inspector->inspected(), lamp);
    EXPECT_EQ(inspector->Dump(), "Lamp\n[Transform]\n[DeskLamp]\n  brightness: 7\n  colour: \"amber\"\n");
    EXPECT_FALSE(hierarchy->SelectPath(scene + "/Room/Sofa"));
    // A path starts with the scene's name or DontDestroyOnLoad, so a bare object name is refused.
    // A failed selection keeps the earlier one.
    EXPECT_FALSE(hierarchy->SelectPath("Room"));
    EXPECT_EQ(hierarchy->selected(), lamp);

    // Shown views write their text to their output labels each frame.
    GameObject* label = GameObject::Create("Label");
    inspector->output = label->AddComponent<Text>();
    World::Get().Tick(1.0f / 60);
    EXPECT_EQ(inspector->output->text(), inspector->Dump());

    GameObject::Destroy(lamp);
    World::Get().Tick(1.0f / 60);
    // The inspected object is gone, so the inspector shows nothing rather than reading a destroyed
    // object.
    EXPECT_EQ(inspector->Dump(), "");
    World::Get().Reset();
}

}  // namespace
