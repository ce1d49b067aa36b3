#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

std::string ScriptPath(const std::string& script) {
    return std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
}

// `script` is a file of the demo's scripts or a path.
Ran RunStudy(const std::string& script, std::vector<std::string> current = {}) {
    Tarn::App::Options options;
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.panorama = "Panorama/Ch1/Study";
    options.seconds = 1;
    options.current = std::move(current);
    options.script = script.find('/') == std::string::npos ? ScriptPath(script) : script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPanorama(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// The camera turns to the window, the dials print the optical state and the shot is judged on
// the photography camera: the window's three points are framed and its penalty point is not.
TEST(PhotographyFrontEndTest, TheWindowIsFramedAndTheJudgementPrinted) {
    Ran r = RunStudy("photo.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out, {"Action OS_Lower Start OS/Ch1/Window_Look", "Optical ISO ", ", shutter 1/200 s, f/16, 18 mm",
                "Check NPO/Ch1/Window's Window : 3 / 3", "Snap ", "Done."});
    EXPECT_EQ(r.out.find("has penalty points"), std::string::npos) << r.out;
    if (r.out.find("post exposure none") == std::string::npos) {
        // With the optical camera's exposure at the demo's default settings the shot passes.
        ExpectInOrder(r.out, {"Optical ISO 400", "Optical ISO 200, shutter 1/1000 s",
                              "Snap NP_Contains : NPO/Ch1/Window"});
    } else {
        // Without an optical camera there is no exposure to pass: framed, but failed.
        ExpectInOrder(r.out, {"Check ExposureCheckAction: the snapshot's camera has no optical camera",
                              "Snap Unknown : NPO/Ch1/Window"});
    }
}

}  // namespace

// With the window's photo quest running, the shot goes through the HUD's shutter: the splash, the
// preview over the blur and the window's easter-egg monologue; a tap on the preview, or the back
// key, stores the picture, steps the easter-egg counter and ends the quest's puzzle (back ends
// the preview only: the pause menu stays shut). A pinch then zooms in: the ruler's cursor moves
// and the view blurs while the lens travels.
TEST(PhotographyFrontEndTest, TheShutterPreviewsAndKeepsTheWindowsPhotoAndEndsItsQuest) {
    std::string photo;
    {
        std::ifstream in(ScriptPath("photo.txt"));
        photo.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string tap = "tap 640 360\n";
    ASSERT_NE(photo.find(tap), std::string::npos);
    for (const std::string close : {"tap 640 360\n", "key back\n"}) {
        SCOPED_TRACE(close);
        TarnTest::TempFolder folder;
        const std::string script = (folder.Path() / "photo.txt").string();
        std::ofstream(script) << std::string(photo).replace(photo.find(tap), tap.size(), close);
        Ran r = RunStudy(script, {"Puzzle/Ch1/WindowPhoto"});
        EXPECT_EQ(0, r.rc) << r.err;
        ExpectInOrder(
            r.out,
            {"View Photography", "Photo counters landscapes 0/3, easter eggs 0",
             "Snap NP_Contains : NPO/Ch1/Window", "Photo splash Splash_Show",
             "Back top PhotoPreviewController", "Photo preview shown over the blur",
             "Photo splash Splash_Hide", "Action OS_Upper Start OS/Ch1/Window_Photo",
             "Photo stored Photo/Photo_Ch1_Window.png", "Photo counters landscapes 0/3, easter eggs 1",
             "Action Puzzle End Puzzle/Ch1/WindowPhoto", "Action OS_Upper Start OS/Ch1/WindowPhoto_End",
             "Photo preview closed", "Photo ruler at 10%", "Photo blur 0.1", "Photo ruler at 20%", "Done."});
        EXPECT_EQ(r.out.find("(missing)"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("Back top IngameMenu"), std::string::npos) << r.out;
        Engine::World::Get().Reset();  // as a new process would start
    }
}
