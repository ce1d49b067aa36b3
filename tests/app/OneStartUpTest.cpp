#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BundlesFrontEnd.h"
#include "app/CreditsRun.h"
#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "app/PlayFrontEnd.h"
#include "app/PuzzleFrontEnd.h"
#include "engine/files/FileSystem.h"
#include "engine/loop/World.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

// A debug entry point and the lines, in order, it prints on its way to its scene.
struct EntryCase {
    const char* name;
    std::function<int(const Tarn::App::Options&)> run;
    std::function<void(Tarn::App::Options&)> set;
    std::vector<std::string> reached;
    bool quiet = true;  // no warning on the way (the bundle framework logs its notes as warnings)
};

class EntryPointTest : public testing::TestWithParam<EntryCase> {};

// Each entry point is the release game's start first: the publisher's splash hands over to the
// game scene, whose loader loads _Main, whose start-up takes the language choice (English on a
// fresh data folder) and shows the home screen; only then does the run go to its scene.
TEST_P(EntryPointTest, ReachesItsSceneThroughTheOneStartUp) {
    const EntryCase& c = GetParam();
    Engine::World::Get().Reset();
    TarnTest::TempFolder data;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.seconds = 1;
    c.set(options);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = c.run(options);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(rc, 0) << err;
    ExpectInOrder(err, {"[Controller] splash: the loading view", "[MainSceneLoader] loading _Main",
                        "[Start-up] InitLanguage(English)", "[Start-up] DisplayHome"});
    ExpectInOrder(out, c.reached);
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
    if (c.quiet) {
        EXPECT_EQ(err.find("warning:"), std::string::npos) << err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    DebugEntryPoints, EntryPointTest,
    testing::Values(EntryCase{"Panorama",
                              Tarn::App::RunPanorama,
                              [](Tarn::App::Options& o) { o.panorama = "Panorama/Ch1/Study"; },
                              {"Flow jump to 10201", "Panorama Panorama/Ch1/Study",
                               "Action Panorama_End End Panorama/Ch1/Study"}},
                    // Without a key: the chapter's first node, in the Hall.
                    EntryCase{"ChaptersFirstPanorama",
                              Tarn::App::RunPanorama,
                              [](Tarn::App::Options& o) { o.panorama = ""; },
                              {"Flow jump to 10101", "Panorama Panorama/Ch1/Hall",
                               "Action Panorama_End End Panorama/Ch1/Hall"}},
                    // Past the second group of a step: the jump passes a group the graph lacks.
                    EntryCase{"PanoramaMidStep",
                              Tarn::App::RunPanorama,
                              [](Tarn::App::Options& o) {
                                  o.panorama = "Panorama/Ch1/Study";
                                  o.current = {"Puzzle/Ch1/StarBox"};
                              },
                              {"Flow jump to 10205", "Action Panorama_End End Panorama/Ch1/Study"}},
                    EntryCase{"Talk",
                              Tarn::App::RunPlay,
                              [](Tarn::App::Options& o) {
                                  o.play = "Talk/Ch1/Intro";
                                  o.script = std::string(TARN_SOURCE_DIR) + "/content/demo/scripts/talk.txt";
                              },
                              {"Talk End Talk/Ch1/Intro"}},
                    EntryCase{"Puzzle",
                              Tarn::App::RunPuzzle,
                              [](Tarn::App::Options& o) {
                                  o.puzzle = "Puzzle/Ch1/DeskBox";
                                  o.script = std::string(TARN_SOURCE_DIR) +
                                             "/content/demo/scripts/puzzle-deskbox.txt";
                              },
                              {"[Flow] Puzzle End Puzzle/Ch1/DeskBox"}},
                    EntryCase{"Bundles",
                              Tarn::App::RunBundles,
                              [](Tarn::App::Options& o) { o.bundles = ""; },
                              {"[Media] music Framework/Music/Theme plays"},
                              false},
                    EntryCase{"Credits",
                              Tarn::App::RunCredits,
                              [](Tarn::App::Options& o) { o.credits = true; },
                              {"[CommonUI] GameOver: the credits roll"}}),
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

}  // namespace
