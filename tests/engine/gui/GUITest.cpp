/*
 * Checks the immediate-mode GUI, where registered drawers run on each world tick and their calls
 * are recorded as labels and controls. Presses, typed text, slides and picks are queued first and
 * take effect in the next pass, when the matching control is drawn. The tests therefore queue
 * input, tick the world, and then read the drawer's state or the recorded lists. Drawers and
 * queued input are shared static state, so the tests that add drawers start with GUI::Reset.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/loop/World.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Font.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Engine;

namespace {
class Overlay : public MonoBehaviour {
public:
    void OnEnable() override { GUI::AddDrawer(Action::Bind<&Overlay::Draw>(this)); }
    // The drawer is found by its method and object, so this must bind the same pair as OnEnable.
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
    // Disabling the component ran OnDisable, which took the drawer out, so the pass had nothing to
    // collect.
    EXPECT_EQ(0u, GUI::DrawerCount());
    Object::Destroy(go);
    World::Get().Tick();
}

namespace {
// Has two fields and two buttons with the same label, so that a test can tell which of them the
// input reaches.
class Form : public MonoBehaviour {
public:
    void OnEnable() override { GUI::AddDrawer(Action::Bind<&Form::Draw>(this)); }
    void OnDisable() override { GUI::RemoveDrawer(Action::Bind<&Form::Draw>(this)); }
    void Draw() {
        // The field returns the text to keep. It must be stored and passed in again, or typed text
        // would be lost in the next pass.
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
    // A press that matches no button has no effect on the others.
    GUI::Press("Missing");
    World::Get().Tick();
    EXPECT_EQ("typed", form->first) << "the first field takes it";
    EXPECT_EQ("b", form->second);
    EXPECT_EQ(1, form->goes) << "the first button with the label";
    EXPECT_EQ(0, form->others);
    World::Get().Tick();
    EXPECT_EQ(1, form->goes) << "once per press";
    EXPECT_EQ("typed", GUI::Controls()[0].text);
    // Two presses queued for one pass are shared out in drawing order: goes rises from 1 to 2 and
    // others from 0 to 1.
    GUI::Press("Go");
    GUI::Press("Go");
    World::Get().Tick();
    EXPECT_EQ(2, form->goes);
    EXPECT_EQ(1, form->others) << "a second press reaches the second button of the label";
}

// Every control is recorded with the tint in force and its name; scripted slides and picks
// reach only the first control of their name, once.
TEST(GUITest, ControlsAreRecordedWithTintNameAndScriptedValues) {
    GUI::Reset();
    float a = 3, b = 3;
    int cell = 1;
    static const int kDrawer = 0;
    // The address of kDrawer identifies the drawer. The lambda holds references to a, b and cell,
    // so the closing Reset must drop it before they go out of scope.
    GUI::AddDrawer(Action::Make(&kDrawer, [&] {
        // The tint stays in force until it is set again: the first button is recorded red and the
        // controls after it white.
        GUI::SetBackgroundColor(Color(1, 0, 0, 1));
        GUI::Button(Rect(0, 0, 50, 20), "Red");
        GUI::SetBackgroundColor(Color(1, 1, 1, 1));
        GUI::SetNextControlName("Speed");
        a = GUI::HorizontalSlider(Rect(0, 30, 100, 20), a, 0, 10);
        // A control name serves one control, so it is given again for the second slider. Both are
        // "Speed" to show that the slide stops at the first.
        GUI::SetNextControlName("Speed");
        b = GUI::HorizontalSlider(Rect(0, 60, 100, 20), b, 0, 10);
        GUI::SetNextControlName("Grid");
        cell = GUI::SelectionGrid(Rect(0, 90, 90, 20), cell, {"A", "B", "C"}, 3);
        GUI::Box(Rect(0, 120, 90, 40), "Panel");
    }));
    // The slider runs from 0 to 10, so 42 ends as 10, both in the returned value and in the
    // recorded control.
    GUI::Slide("Speed", 42);  // clamped
    GUI::Pick("Grid", 0);
    World::Get().Tick();
    EXPECT_FLOAT_EQ(10, a);
    EXPECT_FLOAT_EQ(3, b);
    EXPECT_EQ(0, cell);
    // Controls stand in drawing order: button, two sliders, grid, box.
    const auto& c = GUI::Controls();
    ASSERT_EQ(5u, c.size());
    EXPECT_EQ(GUIControl::Kind::Button, c[0].kind);
    EXPECT_EQ(Color(1, 0, 0, 1), c[0].tint);
    EXPECT_EQ(Color(1, 1, 1, 1), c[1].tint);
    EXPECT_EQ("Speed", c[1].name);
    EXPECT_FLOAT_EQ(10, c[1].value);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), c[3].cells);
    EXPECT_EQ(0, c[3].selected);
    EXPECT_EQ(GUIControl::Kind::Box, c[4].kind);
    World::Get().Tick();  // a slide is for one pass only
    // Still 10 because the drawer stored the value and passed it back in, not because the slide
    // was applied again.
    EXPECT_FLOAT_EQ(10, a);
    EXPECT_EQ(0, cell);
    GUI::Reset();
}

// Label widths come from the bundled font: longer text is wider, lines add height.
TEST(GUITest, CalcSizeMeasuresWithTheBundledFont) {
    // The font path is set first because the measuring needs a font to load.
    Font::SetDefaultPath(UiTest::BundledFontPath());
    const Vector2 one = GUI::CalcSize("Frame", 20);
    const Vector2 two = GUI::CalcSize("Frame time", 20);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(two.x, one.x);
    EXPECT_FLOAT_EQ(GUI::CalcSize("Frame\nFrame", 20).y, 2 * one.y);
    EXPECT_GT(GUI::CalcSize("Frame", 40).x, one.x);
}

// Layout stacks controls in a column inside the area and side by side in a row.
TEST(GUITest, LayoutPlacesControlsInColumnsAndRows) {
    GUI::Reset();
    static const int kDrawer = 0;
    GUI::AddDrawer(Action::Make(&kDrawer, [] {
        // Control positions are recorded in screen coordinates, so the area's corner (10, 20) is
        // part of each expected rectangle.
        GUILayout::BeginArea(Rect(10, 20, 300, 400));
        GUILayout::Button("One");
        GUILayout::BeginHorizontal();
        GUILayout::Button("A", {GUILayout::Width(50)});
        GUILayout::Button("B", {GUILayout::Width(60), GUILayout::Height(30)});
        GUILayout::EndHorizontal();
        GUILayout::Box("", {GUILayout::Height(5)});
        GUILayout::EndArea();
    }));
    World::Get().Tick();
    const auto& c = GUI::Controls();
    // Areas and rows only steer the placement; they are not recorded as controls.
    ASSERT_EQ(4u, c.size());
    EXPECT_EQ(Rect(10, 20, 300, GUILayout::kLineHeight), c[0].rect);  // a column's button spans the area
    // The row starts below the first button: the area's top at 20, plus one line, plus the
    // spacing.
    const float row = 20 + GUILayout::kLineHeight + GUILayout::kSpacing;
    EXPECT_EQ(Rect(10, row, 50, GUILayout::kLineHeight), c[1].rect);
    EXPECT_EQ(Rect(10 + 50 + GUILayout::kSpacing, row, 60, 30), c[2].rect);
    // The row is as tall as its tallest control, the 30 high B, so the box starts 30 plus the
    // spacing below the row's top. It has no width option and spans the area's 300.
    EXPECT_EQ(Rect(10, row + 30 + GUILayout::kSpacing, 300, 5), c[3].rect);
    GUI::Reset();
}

// Painted, the last pass shows over the screen where its rectangles say (from the top); not
// painted, the screen stays as the cameras left it.
TEST(GUITest, APaintedPassShowsOverTheScreenFromTheTop) {
    GUI::Reset();
    Screen::SetResolution(200, 100);
    static const int kDrawer = 0;
    GUI::AddDrawer(Action::Make(&kDrawer, [] {
        GUI::SetBackgroundColor(Color(1, 0, 0, 1));
        GUI::Button(Rect(0, 0, 50, 20), "");
    }));
    // A single tick records the button; the renders below all show this same pass, with painting
    // off and then on.
    World::Get().Tick();
    // Renders anew at each call, because the buffer shows only what the last frame painted. The
    // pixel is 10 from the left and 10 from the top, inside the 50 by 20 button.
    auto red = [] {
        RenderPipeline::RenderFrame();
        const PixelBuffer& px = RenderPipeline::screenBuffer()->pixelBuffer();
        return px.Get(10, px.height() - 1 - 10).r;  // the buffer's rows run from the bottom
    };
    EXPECT_FLOAT_EQ(0, red());
    GUI::SetPainted(true);
    // The bound is loose, as the test asks only that the red tint shows and not for an exact
    // shade.
    EXPECT_GT(red(), 0.4f);
    const PixelBuffer& px = RenderPipeline::screenBuffer()->pixelBuffer();
    // Row 10 counts from the bottom, far below the button's 20 rows at the top. A pass painted
    // upside down would turn it red.
    EXPECT_FLOAT_EQ(0, px.Get(10, 10).r);  // the bottom of the screen is untouched
    GUI::Reset();
    EXPECT_FALSE(GUI::painted());
}
