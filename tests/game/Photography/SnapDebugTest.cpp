// The snapshot debug view, called on its sinks directly (nothing in play draws it).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/gui/GUI.h"
#include "engine/render/Gizmos.h"
#include "engine/ui/Screen.h"
#include "game/Photography/PhotographySnapDebug.h"
#include "tests/FreshWorld.h"

namespace {

using namespace Tarn::PhotographySystem;

class SnapDebugTest : public TarnTest::FreshWorld {};

TEST_F(SnapDebugTest, ModesCycleAndWrap) {
    PhotographySnapDebug debug;
    std::vector<SnapDebugMode> seen;
    // Five readings for four modes: the fifth shows the step from Both back to None.
    for (int i = 0; i < 5; ++i) {
        seen.push_back(debug.CurrentMode);
        debug.ChangeDebugMode();
    }
    EXPECT_EQ(seen, (std::vector<SnapDebugMode>{SnapDebugMode::None, SnapDebugMode::DebugAreas,
                                                SnapDebugMode::DebugGizmos, SnapDebugMode::Both,
                                                SnapDebugMode::None}));
}

TEST_F(SnapDebugTest, LinesGoToTheLogUnlessAModeCollectsThemForTheNextDraw) {
    Engine::LogCapture log;
    PhotographySnapDebug debug;
    debug.Log("Check A");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Check A"));
    debug.DrawGUI();
    // The labels are read after the pass has run. In the default mode None the view shows its hint
    // instead of collected lines.
    Engine::GUI::RunPass();
    ASSERT_FALSE(Engine::GUI::Labels().empty());
    EXPECT_EQ(Engine::GUI::Labels().back().text, "Press D to enable debug mode");
    EXPECT_EQ(Engine::GUI::Labels().back().fontSize, 24);

    debug.CurrentMode = SnapDebugMode::Both;
    // Clear also stores the detect rectangle, which is read back at the end of the test, after the
    // contexts have changed places and been drawn.
    debug.Clear(Engine::Rect(1, 2, 3, 4));
    debug.Log("Check B");
    debug.Log("Check C");
    EXPECT_FALSE(log.Contains(Engine::LogType::Log, "Check B"));
    // A collected line is put behind a line break, so the text begins with one.
    EXPECT_EQ(debug.prepareContext()->guiDebugMsg, "\nCheck B\nCheck C");
    // Moves the collected text to the drawing side and leaves the preparing side empty for the
    // next snapshot.
    debug.PrepareDrawContext();
    EXPECT_EQ(debug.drawContext()->guiDebugMsg, "\nCheck B\nCheck C");
    EXPECT_EQ(debug.prepareContext()->guiDebugMsg, "");
    debug.DrawGUI();
    Engine::GUI::RunPass();
    EXPECT_EQ(Engine::GUI::Labels().back().text, "\nCheck B\nCheck C");
    EXPECT_EQ(debug.ssDetectRect.width, 3);
}

TEST_F(SnapDebugTest, GizmosOutlineTheDetectCornersInRedOnlyInGizmoModes) {
    PhotographySnapDebug debug;
    debug.CurrentMode = SnapDebugMode::DebugGizmos;
    // Called before the corners are added, because DrawGizmos reads the draw context and they are
    // pushed straight into it.
    debug.PrepareDrawContext();
    debug.drawContext()->wsDetectCorners.push_back({Engine::Vector3(0, 0, 0), Engine::Vector3(1, 0, 0),
                                                    Engine::Vector3(1, 1, 0), Engine::Vector3(0, 1, 0)});
    // Blue differs from the red of the outline, so the checks can tell the drawing colour from the
    // restored one.
    Engine::Gizmos::SetColor(Engine::Color(0, 0, 1, 1));
    debug.DrawGizmos();
    ASSERT_EQ(Engine::Gizmos::Lines().size(), 4u) << "a closed outline";
    // Four corners give four lines, the last of which returns to the first corner.
    EXPECT_EQ(Engine::Gizmos::Lines()[3].end, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(Engine::Gizmos::Lines()[0].color, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(Engine::Gizmos::color(), Engine::Color(0, 0, 1, 1)) << "the colour is restored";
    // Drops the four lines already drawn, so that the empty list below speaks for the DebugAreas
    // mode alone.
    Engine::Gizmos::Clear();
    debug.CurrentMode = SnapDebugMode::DebugAreas;
    debug.DrawGizmos();
    EXPECT_TRUE(Engine::Gizmos::Lines().empty());
}

TEST_F(SnapDebugTest, ScreenRectanglesFlipIntoGUIRows) {
    Engine::Screen::SetResolution(1280, 720);
    Engine::Rect r = PhotographySnapDebug::ScreenToGUIRect(Engine::Rect(10, 20, 100, 50));
    EXPECT_EQ(r.x, 10);
    // Screen rows count up from the bottom and GUI rows down from the top, so the rectangle's top
    // edge gives the new y: 720 - 20 - 50 = 650.
    EXPECT_EQ(r.y, 650);
    EXPECT_EQ(r.width, 100);
    EXPECT_EQ(r.height, 50);
}

}  // namespace
