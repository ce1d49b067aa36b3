/*
 * Runs the developer helpers against a live engine world: the frame-rate label, the timeline
 * stepper, the layer, tag, sorting layer and scene constants, and the GUI drawing helpers. Time
 * passes only through World ticks with chosen steps, after which the tests read the state back
 * from the GUI, the director or the objects. GUI and SortingLayer hold shared state, so the tests
 * that read them reset or fill them first.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/gui/GUI.h"
#include "engine/loop/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Screen.h"
#include "framework/Projects/FPS.h"
#include "framework/Projects/GUIHelper.h"
#include "framework/Projects/LayerInfo.h"
#include "framework/Projects/ProjectExtension.h"
#include "framework/Projects/SceneInfo.h"
#include "framework/Projects/SortingLayerInfo.h"
#include "framework/Projects/TagInfo.h"
#include "framework/Projects/TimelineTester.h"

using namespace Engine;
using namespace Basalt::Projects;

TEST(FPSTest, TheLabelOnA1080HighScreenIsCentredAtTheTopInFontSize43And21High) {
    Screen::SetResolution(1920, 1080);
    GUI::Reset();
    auto* fps = GameObject::Create("FPS")->AddComponent<FPS>();
    // The value needs many equal frames to settle, hence 200 ticks and the small tolerance on
    // deltaTime below. A step of 0.02 s is 20 ms, and 1 / 0.02 gives the 50 fps in the text.
    for (int i = 0; i < 200; ++i) World::Get().Tick(0.02f);  // settles on 20 ms
    // One label after 200 frames shows that labels are replaced from frame to frame and do not
    // pile up.
    ASSERT_EQ(1u, GUI::Labels().size());
    const GUILabel& label = GUI::Labels()[0];
    // The two sizes fit 4 and 2 percent of the screen height cut to whole numbers: 43.2 becomes 43
    // and 21.6 becomes 21.
    EXPECT_EQ(43, label.fontSize);
    EXPECT_EQ(Rect(0, 0, 1920, 21), label.rect);
    EXPECT_EQ(TextAnchor::UpperCenter, label.alignment);
    EXPECT_EQ(Color(0, 0, 0.5f, 1), label.color);
    EXPECT_EQ("20.0 ms (50 fps)", label.text);
    EXPECT_NEAR(0.02f, fps->deltaTime(), 1e-5);
}

namespace {
// Builds a tester over count timelines of one second each, named T0, T1 and so on, and brings it
// to life the way a loaded scene would. A count of 0 gives the empty list.
struct TesterRig {
    std::vector<std::shared_ptr<TimelineAsset>> assets;
    GameObject* holder = GameObject::Create("Holder");
    TimelineTester* tester = nullptr;
    PlayableDirector* director = nullptr;
    explicit TesterRig(int count) {
        for (int i = 0; i < count; ++i) {
            auto a = std::make_shared<TimelineAsset>();
            a->SetName("T" + std::to_string(i));
            a->SetDuration(1);
            assets.push_back(a);
        }
        holder->SetActive(false);  // the list is scene data, there before creation
        GameObject* go = GameObject::Create("Tester", holder->transform());
        // The director sits on a child of the tester's object and is never handed over, so the
        // tester has to find it by itself.
        director = GameObject::Create("Director", go->transform())->AddComponent<PlayableDirector>();
        tester = go->AddComponent<TimelineTester>();
        tester->m_playables = assets;
        // Activation comes last: the tester must wake with its list filled and its director in
        // place, or it would have nothing to play at the start.
        holder->SetActive(true);
    }
    // Gives "none" when nothing is selected, so the empty list can be compared as text without
    // touching a null pointer.
    std::string Now() const { return tester->Playable() ? tester->Playable()->name() : "none"; }
};
}  // namespace

TEST(TimelineTesterTest, PlaysTheFirstAndWrapsBothWays) {
    TesterRig rig(3);
    EXPECT_EQ("T0", rig.Now());
    EXPECT_EQ(rig.assets[0], rig.director->playableAsset);
    EXPECT_TRUE(rig.director->IsPlaying());
    rig.tester->Previous();
    EXPECT_EQ("T2", rig.Now());  // before the first: the last
    rig.tester->Next();
    EXPECT_EQ("T0", rig.Now());  // after the last: the first
    // Three steps over three timelines go full circle: T1, T2, T0.
    rig.tester->Next();
    rig.tester->Next();
    rig.tester->Next();
    EXPECT_EQ("T0", rig.Now());

    // Auto: the next one now, then one per duration while it stays on.
    rig.tester->SetIsAuto(true);
    EXPECT_EQ("T1", rig.Now());
    // 4 × 0.26 is 1.04 s, just past the one-second duration, so exactly one more step happens,
    // from T1 to T2.
    World::Get().RunFrames(4, 0.26f);
    EXPECT_EQ("T2", rig.Now());
    rig.tester->SetIsAuto(false);
    // 2.08 s would be enough for two more steps, so staying on T2 shows that switching auto off
    // stops the running sequence.
    World::Get().RunFrames(8, 0.26f);
    EXPECT_EQ("T2", rig.Now());
}

TEST(TimelineTesterTest, AnEmptyListPlaysNothing) {
    TesterRig rig(0);
    // With no entries there is no index to wrap to; both directions must leave the selection null
    // and the director idle.
    rig.tester->Next();
    rig.tester->Previous();
    EXPECT_EQ("none", rig.Now());
    EXPECT_FALSE(rig.director->IsPlaying());
}

TEST(ProjectConstantsTest, BuiltInLayersAndTagsTextFormsAndEquality) {
    // The limits are tested on both sides: index 7 is the last built-in layer and 6 the last
    // built-in tag. The index alone decides, since "Seven" is no built-in name and still counts.
    EXPECT_TRUE(LayerInfo(7, "Seven").IsBuildInTag);
    EXPECT_FALSE(LayerInfo(8, "Eight").IsBuildInTag);
    EXPECT_TRUE(TagInfo(6, "Player").IsBuildInTag);
    EXPECT_FALSE(TagInfo(7, "Door").IsBuildInTag);

    SortingLayer::SetLayers({{0, "Default"}, {4, "Front"}});
    struct Case {
        std::string text, expected;
    };
    // The sorting layer's #1 is its place in the list set above, not its id: "Front" has id 4 but
    // comes second. A default SceneInfo has index -1 and empty texts, which leaves two spaces
    // before the @.
    const Case cases[] = {
        {LayerInfo(8, "Water").ToString(), "[Layer] #8 Water"},
        {TagInfo(0, "Player").ToString(), "[Tag] Player"},
        {SortingLayerInfo(4, "Front").ToString(), "[SortingLayer] #1 Front (Id: 4)"},
        {SceneInfo(2, "Main", "scenes/Main.json", "scenes").ToString(),
         "[Scene] #2 Main @ \"scenes/Main.json\" (Bundle: scenes)"},
        {SceneInfo().ToString(), "[Scene] #-1  @ \"\" (Bundle: )"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.text);

    EXPECT_EQ(LayerInfo(8, "Water"), LayerInfo(8, "Water"));
    EXPECT_FALSE(LayerInfo(8, "Water") == LayerInfo(9, "Water"));
    EXPECT_TRUE(LayerInfo(8, "Water").Equals(std::any(LayerInfo(8, "Water"))));
    // The held type counts as well as the values: a tag with the same number and name is not equal
    // to a layer.
    EXPECT_FALSE(LayerInfo(8, "Water").Equals(std::any(TagInfo(8, "Water"))));
    EXPECT_TRUE(TagInfo(1, "A").Equals(TagInfo(9, "A")));  // the index is not kept
    EXPECT_TRUE(SceneInfo(1, "A", "p", "b").Equals(std::any(SceneInfo(1, "A", "p", "b"))));
    EXPECT_FALSE(SortingLayerInfo(4, "Front").Equals(std::any(SortingLayerInfo(5, "Front"))));
}

TEST(ProjectConstantsTest, ASortingLayerGoneByNameOrIdIsLogged) {
    SortingLayer::SetLayers({{0, "Default"}, {4, "Front"}});
    LogCapture log;
    SortingLayerInfo::Validate(4, "Front");
    EXPECT_EQ(0u, log.Count(LogType::Error));
    // Name and id are looked up separately. Neither "Back" nor 9 is registered, so there are two
    // errors, the name first.
    SortingLayerInfo::Validate(9, "Back");
    EXPECT_EQ(
        (std::vector<std::string>{"SortingLayer \"Back\" was deleted or changed!! Please re-generate again.",
                                  "SortingLayer \"9\" was deleted or changed!! Please re-generate again."}),
        log.Messages(LogType::Error));
}

TEST(ProjectExtensionTest, TagsLayersDownTheHierarchyAndSortingLayers) {
    SortingLayer::SetLayers({{0, "Default"}, {4, "Front"}});
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
    root->SetTag("Player");
    EXPECT_TRUE(ProjectExtension::CompareTag(root, TagInfo(0, "Player")));
    // The tag was set on the root alone and is not inherited. This call also covers the form that
    // takes a Transform.
    EXPECT_FALSE(ProjectExtension::CompareTag(child->transform(), TagInfo(0, "Player")));
    // The grandchild is checked because it proves the walk goes below the direct children.
    ProjectExtension::ChangeLayerIncludeChildren(root, LayerInfo(9, "Props"));
    EXPECT_EQ(9, root->layer());
    EXPECT_EQ(9, grandchild->layer());
    auto* renderer = child->AddComponent<SpriteRenderer>();
    ProjectExtension::ChangeSortingLayer(renderer, SortingLayerInfo(4, "Front"), 7);
    EXPECT_EQ(4, renderer->sortingLayerID());
    EXPECT_EQ(7, renderer->sortingOrder());
    ProjectExtension::ChangeSortingLayer(renderer, SortingLayerInfo(0, "Default"));
    EXPECT_EQ(0, renderer->sortingLayerID());
    EXPECT_EQ(7, renderer->sortingOrder());  // no order given: kept
}

TEST(GUIHelperTest, TintsAreSetBackToWhiteAndListButtonsAddAndRemove) {
    GUI::Reset();
    std::vector<int> list{1, 2, 3};
    int chosen = 0;
    bool flag = false;
    // Its address is the identity of the drawer callback, so it needs a lifetime longer than the
    // registration.
    static const int kDrawer = 0;
    // The drawer captures the locals by reference and runs on each tick, so it is valid only while
    // this test runs; the test ends with GUI::Reset().
    GUI::AddDrawer(Action::Make(&kDrawer, [&] {
        GUIHelper::DrawAddRemoveButtons(list, 9, 0, Color(0, 1, 0, 1), 30);
        GUI::SetNextControlName("Numbers");
        chosen = GUIHelper::SelectionGrid(list, chosen, Color(0, 0, 1, 1));
        flag = GUIHelper::BoolSelectionGrid(flag, Color(1, 0, 0, 1), "On", "Off");
        GUIHelper::HorizontalSlider("Speed", 1, 0, 2);
    }));
    World::Get().Tick();
    // Each helper tints the background for its own control. Without setting it back, whatever is
    // drawn next would take the colour over.
    EXPECT_EQ(Color(1, 1, 1, 1), GUI::backgroundColor());
    // Controls are listed in drawing order: "+", "-", the number grid, the on/off grid, the
    // slider.
    const auto& c = GUI::Controls();
    ASSERT_GE(c.size(), 5u);
    EXPECT_EQ("+", c[0].text);
    EXPECT_EQ(Color(0, 1, 0, 1), c[0].tint);
    EXPECT_EQ("-", c[1].text);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), c[2].cells);
    EXPECT_EQ(-1, c[2].selected);  // 0 is not in the list
    EXPECT_EQ(Color(0, 0, 1, 1), c[2].tint);
    EXPECT_EQ(1, c[3].selected);  // false: the second cell
    EXPECT_EQ("Speed", c[4].name);

    // A press takes effect when the drawer runs again, so a tick has to follow it.
    GUI::Press("+");
    World::Get().Tick();
    EXPECT_EQ((std::vector<int>{1, 9, 2, 3}), list);  // after index 0
    // Removing acts on index 0 itself, while adding inserted behind it, so the 1 goes and the 9
    // moves to the front.
    GUI::Press("-");
    World::Get().Tick();
    EXPECT_EQ((std::vector<int>{9, 2, 3}), list);
    // Picks by the name set before the grid was drawn. Cell 2 of {9, 2, 3} holds 3, and the helper
    // returns that value, not the cell's index.
    GUI::Pick("Numbers", 2);
    World::Get().Tick();
    EXPECT_EQ(3, chosen);
    GUI::Reset();
}
