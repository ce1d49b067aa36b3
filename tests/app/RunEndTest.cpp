// How a run of tarn ends: --frames for every kind of run, a --play key its table lacks, and a
// screenshot that cannot be written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/BootRun.h"
#include "app/CreditsRun.h"
#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "app/PlayFrontEnd.h"
#include "engine/core/Time.h"
#include "engine/files/FileSystem.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/Spawn.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPack = fs::path(TARN_SOURCE_DIR) / "content" / "demo";

using TarnTest::Ran;

// Takes `options` by value, so the pack's path set here does not reach the caller's copy. `data`
// stays with the caller, whose folder must outlive the run. Since the run happens in this process,
// a test can read the engine's clock afterwards.
Ran RunInProcess(const std::function<int(const Tarn::App::Options&)>& run, Tarn::App::Options options,
                 const TarnTest::TempFolder& data) {
    options.content = kPack;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    return TarnTest::Capture(run, options);
}

// The lines come back without their line breaks, and a last line that lacks one still counts. An
// empty text gives an empty vector, which the tests use to say that no such line was printed.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with(prefix)) lines.push_back(line);
    return lines;
}

// ---- --frames

struct FramesCase {
    // `set` turns the shared options into those of one kind of run and may write files into the
    // folder it is given; `name` ends up in the gtest name, so it has to be unique and
    // alphanumeric.
    const char* name;
    std::function<int(const Tarn::App::Options&)> run;
    std::function<void(Tarn::App::Options&, const fs::path& folder)> set;
    const char* lastLine;  // what the run prints as it ends
};

// Each run would go on well past 30 frames: the boot to the chapter entry (4 s after New game),
// the panorama's fade-in and 1 s, the talk's choice that nobody answers, a script of 600 frames,
// the credits.
class FramesEndTheRun : public testing::TestWithParam<FramesCase> {};

TEST_P(FramesEndTheRun, AfterExactlyThatManyFrames) {
    const FramesCase& c = GetParam();
    // Two folders, so that a file written by a case, such as the script's wait.txt, does not lie
    // among the run's own saved data.
    TarnTest::TempFolder data, folder;
    Tarn::App::Options options;
    options.frames = 30;
    c.set(options, folder.Path());
    const Ran r = RunInProcess(c.run, options, data);
    EXPECT_EQ(r.rc, 0) << r.err;
    // An exact count: a run that stopped one frame early or late would fail here even if its exit
    // code and last line were right.
    EXPECT_EQ(Engine::Time::frameCount(), 30);
    EXPECT_NE(r.out.find(c.lastLine), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FramesEndTheRun,
    testing::Values(FramesCase{"Boot", Tarn::App::RunBoot, [](Tarn::App::Options&, const fs::path&) {},
                               "Ran 30 frames (0.50 s of game time)."},
                    FramesCase{"Panorama", Tarn::App::RunPanorama,
                               [](Tarn::App::Options& o, const fs::path&) { o.panorama = ""; }, "Done."},
                    FramesCase{"Play", Tarn::App::RunPlay,
                               [](Tarn::App::Options& o, const fs::path&) { o.play = "Talk/Ch1/Intro"; },
                               "Done."},
                    FramesCase{"Script", Tarn::App::RunInputScript,
                               [](Tarn::App::Options& o, const fs::path& folder) {
                                   o.script = folder / "wait.txt";
                                   // The temporary stream is destroyed at the end of this
                                   // statement, which flushes and closes the file before the run
                                   // opens it. At 600 frames the script is far longer than the
                                   // limit of 30, so the limit is what ends the run.
                                   std::ofstream(o.script) << "frames 600\n";
                               },
                               "Quit: the run ends after"},
                    FramesCase{"Credits", Tarn::App::RunCredits,
                               [](Tarn::App::Options& o, const fs::path&) { o.credits = true; }, ""}),
    [](const testing::TestParamInfo<FramesCase>& info) { return std::string(info.param.name); });

// Zero is a real limit and does not mean "no limit": the boot must still end normally and report
// its count.
TEST(FramesEnd, NoFramesEndsTheBootBeforeItsFirst) {
    TarnTest::TempFolder data;
    Tarn::App::Options options;
    options.frames = 0;
    const Ran r = RunInProcess(Tarn::App::RunBoot, options, data);
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(r.out.find("Ran 0 frames"), std::string::npos) << r.out;
}

// ---- --play of a key its table does not have

TEST(PlayUnknownKey, EndsAtOnceWithOneLine) {
    // Each key begins with a playable kind, so it gets past the check on the first part and fails
    // only when the rest is looked up in the pack.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Talk/Ch1/Intr", "tarn: --play: the content pack has no Talk 'Talk/Ch1/Intr'"},
        {"Transfer/Ch1/Nowhere", "tarn: --play: the content pack has no Transfer 'Transfer/Ch1/Nowhere'"},
        {"Cinema/Ch1/Opn", "tarn: --play: the content pack has no Cinema 'Cinema/Ch1/Opn'"},
    };
    for (const auto& [key, line] : cases) {
        SCOPED_TRACE(key);
        TarnTest::TempFolder data;
        Tarn::App::Options options;
        options.play = key;
        const Ran r = RunInProcess(Tarn::App::RunPlay, options, data);
        EXPECT_EQ(r.rc, 2);
        // Comparing whole vectors demands exactly one "tarn:" line with exactly this text; a
        // second message or a longer one would fail.
        EXPECT_EQ(LinesStartingWith(r.err, "tarn:"), std::vector<std::string>{line}) << r.err;
        EXPECT_TRUE(LinesStartingWith(r.err, "error:").empty()) << r.err;
        EXPECT_EQ(Engine::Time::frameCount(), 0) << "nothing is played";
        EXPECT_EQ(r.out, "");
    }
}

// ---- --screenshot, through the real program

TEST(Screenshot, AHeadlessRunFailsWhenItsScreenshotCannotBeWritten) {
    // Spawned as a separate process, so the command line is parsed as well and the exit code is
    // the program's own.
    TarnTest::TempFolder data, folder;
    std::ofstream(folder.Path() / "taken");  // a file where the screenshot's folder should be
    struct Case {
        const char* name;
        fs::path file;
        int rc;
        std::vector<std::string> lines;  // tarn's own lines on standard error
    };
    // In the second row the parent of shot.png is a regular file, so opening the path fails for
    // every user; a folder made read-only would not stop root.
    const Case cases[] = {
        {"written", folder.Path() / "shot.png", 0, {}},
        {"not written",
         folder.Path() / "taken" / "shot.png",
         1,
         {"tarn: could not write the screenshot " + (folder.Path() / "taken" / "shot.png").string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path err = folder.Path() / "run.err";
        // Three frames are enough to end the run by itself. Standard error goes to a file, which
        // is read back once the process has ended.
        const int rc = TarnTest::Spawn({"--headless", "--data", data.Path().string(), "--frames", "3",
                                        "--screenshot", c.file.string()},
                                       err)
                           .rc;
        const std::string text = TarnTest::ReadText(err);
        EXPECT_EQ(rc, c.rc) << text;
        EXPECT_EQ(LinesStartingWith(text, "tarn:"), c.lines) << text;
        // Ties the exit code to the disk: the file must exist exactly when success is reported.
        // For a path below a regular file is_regular_file returns false and does not throw.
        EXPECT_EQ(fs::is_regular_file(c.file), c.rc == 0);
    }
}

}  // namespace
