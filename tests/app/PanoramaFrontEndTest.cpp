#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

struct Ran {
    int rc;
    std::string out;
    std::string err;
};

Ran RunPanorama(const std::string& key, const std::string& script = {}) {
    Tarn::App::Options options;
    // The start-up saves: each run keeps its own folder, so runs in parallel do not meet.
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.panorama = key;
    options.seconds = 3;
    if (!script.empty()) options.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/" + script;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunPanorama(options);
    return {rc, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Each run shuts the world down at its end, so each runs in a test of its own.
TEST(PanoramaFrontEndTest, TheChaptersFirstPanoramaFadesIn) {
    Ran r = RunPanorama("");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Switch to Panorama/Ch1/Hall", "Panorama Panorama/Ch1/Hall",
                   "Action Panorama_End End Panorama/Ch1/Hall", "Action OS_Lower Start OS/Ch1/Hall_Arrive",
                   "Back top PanoramaBackHandle", "Done."});
    EXPECT_EQ(r.out.find("Hall_Look"), std::string::npos) << r.out;
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
}

// The Study's fade-in says its line two seconds in. (The Hall says nothing later: its opening
// talk would be cut off by the line.)
TEST(PanoramaFrontEndTest, TheStudysLookLineComesTwoSecondsIn) {
    Ran r = RunPanorama("Panorama/Ch1/Study");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(
        r.out, {"Panorama Panorama/Ch1/Study", "[  2.", "Action OS_Lower Start OS/Ch1/Study_Look", "Done."});
}

TEST(PanoramaFrontEndTest, TheDeskOpensAndBackLeavesIt) {
    Ran r = RunPanorama("Panorama/Ch1/Hall", "panorama.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Closeup enter CloseUp/Ch1/Desk", "View Closeup", "Back top Closeup(CloseUp/Ch1/Desk)",
                   "Closeup exit CloseUp/Ch1/Desk", "View Panorama", "Back top PanoramaBackHandle"});
}

// Taps on points go through the camera that raycasts them: the window's line shows, and the
// drawer, tapped inside the desk's close-up, is clicked and opens.
TEST(PanoramaFrontEndTest, ATapOnTheWindowShowsItsLine) {
    Ran r = RunPanorama("Panorama/Ch1/Study", "study.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    ExpectInOrder(r.out,
                  {"Panorama Panorama/Ch1/Study", "Action OS_Lower Start OS/Ch1/Window_Look", "Done."});
}

TEST(PanoramaFrontEndTest, ATapOnTheDrawerInTheDeskCloseupOpensIt) {
    Ran r = RunPanorama("Panorama/Ch1/Hall", "drawer.txt");
    EXPECT_EQ(0, r.rc) << r.err;
    EXPECT_NE((r.out + r.err).find("# Click NPO: NPO/Ch1/Drawer"), std::string::npos) << r.out << r.err;
    ExpectInOrder(
        r.out, {"Closeup enter CloseUp/Ch1/Desk", "View Closeup", "Action OS_Lower Start OS/Ch1/Drawer_Look",
                "Animator Drawer Opening", "Animator Drawer Open", "Done."});
}

TEST(PanoramaFrontEndTest, AKeyOutsideTheTableFails) {
    Ran r = RunPanorama("Panorama/Ch1/Attic");
    EXPECT_EQ(1, r.rc);
    EXPECT_NE(r.err.find("Error : Target Paranomic 'Panorama/Ch1/Attic' is not set up yet!!"),
              std::string::npos)
        << r.err;
}

TEST(PanoramaFrontEndTest, TheKeyIsOptional) {
    std::string error;
    auto bare = Tarn::App::ParseOptions({"--panorama", "--seconds", "2"}, error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ("", bare->panorama.value_or("unset"));
    auto keyed = Tarn::App::ParseOptions({"--panorama", "Panorama/Ch1/Study"}, error);
    ASSERT_TRUE(keyed) << error;
    EXPECT_EQ("Panorama/Ch1/Study", keyed->panorama.value_or("unset"));
    EXPECT_FALSE(Tarn::App::ParseOptions({}, error)->panorama.has_value());
}

}  // namespace
