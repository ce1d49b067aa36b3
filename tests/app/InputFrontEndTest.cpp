#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "tests/TempFolder.h"

// The demo pack's _Main scene with its input rig, played with the example script. The run shuts
// the world down at its end, so it is the only test of its kind in this binary.
TEST(InputFrontEndTest, TheExampleScriptPrintsWhatReachedTheGame) {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/input.txt";
    options.motion = true;
    TarnTest::TempFolder temp;
    options.snapshot = temp.Path() / "last.png";
    Engine::FileSystem::SetPersistentDataPath(temp.Path());  // the start-up saves
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInputScript(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0, rc) << err;
    for (const char* line :
         {"motion on",  // The start-up has put the home screen up: its pre-screen takes the first tap once
                        // armed.
          "Back stack top: HomeController",
          "Tap (960, 540): UIManager/Roots/OutgameUI(Clone)/Root/Home/StartButton, no effect",
          "Tap (100, 100): nothing, effect InputFX_01", "Drag: yaw 0.00, pitch 59.00 degrees",
          "Drag end: 37908 px², effect InputFX_01", "Zoom: 30 steps", "Zoom end",
          "Motion (-1.25, 0.00) degrees per frame, 15 frames", "Drag: yaw 87.41, pitch 0.00 degrees",
          // The gamepad takes the pointer (the d-pad goes to the home menu), the mouse takes it back, the
          // back key asks whether to leave; the second cancels the question, which hides itself (so nothing
          // falls through to ask).
          "Active mouse: VirtualMouse, input device Gamepad", "Virtual pointer at (1460, 540)",
          "D-pad (1, 0) to HomeController", "Active mouse: Mouse, input device Mouse",
          "Back key: fallback exit", "Back stack top: DialogUI", "Back key: fallback none",
          "Back stack top: HomeController", "Script done after 936 frames.", "View: Panorama",
          "Camera: yaw 113.4, pitch 38.7, field of view 50.9", "Snapshot: "})
        EXPECT_NE(std::string::npos, out.find(line)) << line << "\n" << out;
    EXPECT_EQ(std::string::npos, err.find("error:")) << err;

    // The last frame of the panorama camera. At home no room is loaded, and each room's scene
    // brings its own picture, so the camera draws no sky: one clear colour throughout.
    std::ifstream png(options.snapshot, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
    auto frame = std::make_shared<Engine::Texture2D>(2, 2);
    ASSERT_TRUE(Engine::ImageConversion::LoadImage(*frame, bytes));
    EXPECT_EQ(1920, frame->width());
    EXPECT_EQ(1080, frame->height());
    // The home's own backdrop covers the screen; left of the menu and right of the lighthouse it
    // is one colour.
    EXPECT_TRUE(frame->GetPixel(150, 650) == frame->GetPixel(1800, 650)) << "a room's picture at home";
}
