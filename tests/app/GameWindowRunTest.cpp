// The game's road in a desktop window (SDL's offscreen video driver) with its sound on SDL's audio
// device, whose disk driver writes what the device plays to a file: the splash, home and the
// settings page's music slider of game.txt play as headless (the music's sample plays on the
// slider), and the samples the device played are not silent.
#include <gtest/gtest.h>

#if TARN_HAVE_SDL

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunSetup.h"
#include "app/WindowFrontEnd.h"
#include "engine/loop/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/ui/Screen.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGame = fs::path(TARN_SOURCE_DIR) / "content/demo/scripts/game.txt";

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// game.txt from its start to the first line holding `last`, and a short wait. (A window draws
// every frame, at a cost a headless run spends on the whole game, so the window plays the road
// as far as the settings' music.)
std::string GameUpTo(const std::string& last) {
    std::string script;
    std::istringstream in(ReadText(kGame));
    for (std::string line; std::getline(in, line);) {
        script += line + "\n";
        if (line.find(last) != std::string::npos) break;
    }
    return script + "wait 0.5\n";
}

// How long, in seconds, the stereo float samples are above a whisper, in 10 ms blocks. (The
// unpaced run makes its sound slower than the device plays it, so the device plays each frame's
// block between stretches of silence.)
double Heard(const std::string& raw) {
    const size_t frames = raw.size() / (2 * sizeof(float));
    const auto* samples = reinterpret_cast<const float*>(raw.data());
    constexpr size_t kBlock = 480;
    double heard = 0;
    for (size_t start = 0; start + kBlock <= frames; start += kBlock) {
        double sum = 0;
        for (size_t i = start * 2; i < (start + kBlock) * 2; ++i) sum += samples[i] * samples[i];
        if (std::sqrt(sum / (kBlock * 2)) > 1e-3) heard += 0.01;
    }
    return heard;
}

TEST(GameWindowRunTest, TheRoadsFirstPartsPlayInAWindowAndTheSoundDeviceHearsTheMusic) {
    TarnTest::TempFolder data, files;
    const fs::path audio = files.Path() / "device.raw";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);
    const fs::path script = files.Path() / "road.txt";
    std::ofstream(script) << GameUpTo("until \"[Settings] Music volume\"");

    Engine::World::Get().Reset();
    Engine::Sdl::SdlWindow window;
    Engine::Sdl::WindowOptions desc;
    desc.width = 480;
    desc.height = 270;
    desc.targetFrameRate = 0;
    ASSERT_TRUE(window.Open(desc)) << window.error();
    Tarn::App::Options options;
    options.content = fs::path(TARN_SOURCE_DIR) / "content/demo";
    options.script = script;
    options.data = data.Path();
    options.window = true;
    options.frameTime = 0;  // each frame one step of the game's frame rate, as a window has it
    ASSERT_TRUE(Tarn::App::SetUpPlatform(options));
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rc = Tarn::App::RunInWindow(options, window);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    window.Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    Engine::World::Get().Reset();
    ASSERT_EQ(0, rc) << err << out;
    ExpectInOrder(out, {"[Controller] handing over to Game", "[Home] pre-screen: tap to start",
                        "[Home] page shown: Setting", "Music play Music/Settings/Sample",
                        "[Settings] Music volume", "Script done", "Summary: the story stands at record"});
    ExpectNoErrorOrWarning(err);
    // The device played what the mixer queued: the home's bed and the settings' music sample.
    // The window runs unpaced and the device plays in real time, so how long it plays shrinks as
    // frames get faster: what counts is that it is not silent.
    const std::string raw = ReadText(audio);
    ASSERT_FALSE(raw.empty()) << "the disk driver wrote nothing";
    EXPECT_GT(Heard(raw), 0.0) << raw.size() << " bytes";
}

}  // namespace

#endif
