// The whole road of game.txt in a desktop window (SDL's offscreen video driver) with its sound on
// SDL's audio device, whose disk driver writes what the device plays to a file: the game plays
// from the splash to quit as headless, and the samples the device played are not silent where
// the transcript has music play in chapter 1, in chapter 2 and in the credits.
#include <gtest/gtest.h>

#if TARN_HAVE_SDL

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "app/RunSetup.h"
#include "app/WindowFrontEnd.h"
#include "engine/loop/World.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

namespace fs = std::filesystem;
using TarnTest::ReadText;

const fs::path kGame = fs::path(TARN_SOURCE_DIR) / "content/demo/scripts/game.txt";

// How long, in seconds, the stereo float samples from byte `from` to byte `to` are above a
// whisper, in 10 ms blocks. (The device plays in real time and the unpaced run does not: where
// the game runs slower, silence lies between its frames' blocks, and where it runs faster the
// blocks the device has no room for are dropped.)
double Heard(const std::string& raw, size_t from, size_t to) {
    constexpr size_t kFrame = 2 * sizeof(float), kBlock = 480;
    const auto* samples = reinterpret_cast<const float*>(raw.data());
    to = std::min(to, raw.size()) / kFrame;
    double heard = 0;
    for (size_t start = from / kFrame; start + kBlock <= to; start += kBlock) {
        double sum = 0;
        for (size_t i = start * 2; i < (start + kBlock) * 2; ++i) sum += samples[i] * samples[i];
        if (std::sqrt(sum / (kBlock * 2)) > 1e-3) heard += 0.01;
    }
    return heard;
}

// Standard output into a file while it lives, so that the transcript's length so far can be read
// at the end of each frame.
class StdoutToFile {
public:
    explicit StdoutToFile(const fs::path& file) {
        std::fflush(stdout);
        m_saved = dup(1);
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        close(fd);
    }
    ~StdoutToFile() {
        Flush();
        dup2(m_saved, 1);
        close(m_saved);
    }
    static void Flush() {
        std::cout.flush();
        std::fflush(stdout);
    }

private:
    int m_saved = -1;
};

size_t SizeOf(const fs::path& file) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    return ec ? 0 : static_cast<size_t>(size);
}

// Where the transcript and the device's file stood at the end of a frame.
struct Mark {
    size_t transcript, audio;
};

// The device file's bytes written by the end of the frame whose transcript holds `line`: the
// first frame that ends with the line printed.
size_t AudioAt(const std::vector<Mark>& marks, const std::string& out, const std::string& line) {
    const size_t at = out.find(line);
    EXPECT_NE(at, std::string::npos) << line;
    for (const Mark& m : marks)
        if (m.transcript > at) return m.audio;
    return marks.empty() ? 0 : marks.back().audio;
}

TEST(GameWindowRunTest, TheWholeRoadPlaysInAWindowAndTheDeviceHearsEachChaptersMusicAndTheCredits) {
    TarnTest::TempFolder data, files;
    const fs::path audio = files.Path() / "device.raw", transcript = files.Path() / "out.txt";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", audio.c_str(), 1);

    Engine::World::Get().Reset();
    Engine::Sdl::SdlWindow window;
    Engine::Sdl::WindowOptions desc;
    desc.width = 480;
    desc.height = 270;
    desc.targetFrameRate = 0;
    // A picture each frame would cost the test many minutes (each takes a tenth of a second or
    // more under the sanitizers); one a second of the game's time still shows every scene.
    desc.presentEvery = 30;
    ASSERT_TRUE(window.Open(desc)) << window.error();
    window.SetKeepPresented(false);
    std::vector<Mark> marks;
    window.beforeEvents = [&] {
        StdoutToFile::Flush();
        marks.push_back({SizeOf(transcript), SizeOf(audio)});
    };
    Tarn::App::Options options;
    options.content = fs::path(TARN_SOURCE_DIR) / "content/demo";
    options.script = kGame;
    options.data = data.Path();
    options.window = true;
    options.frameTime = 0;  // each frame one step of the game's frame rate, as a window has it
    ASSERT_TRUE(Tarn::App::SetUpPlatform(options));
    int rc = -1;
    testing::internal::CaptureStderr();
    {
        StdoutToFile redirected(transcript);
        rc = Tarn::App::RunInWindow(options, window);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const int ended = window.framesEnded(), presented = window.framesPresented();
    window.Close();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_DISKAUDIOFILE");
    Engine::World::Get().Reset();
    const std::string out = ReadText(transcript);
    ASSERT_EQ(0, rc) << err << out;
    ExpectInOrder(
        out, {"[Controller] handing over to Game", "[Home] pre-screen: tap to start",
              "Music play Music/Settings/Sample", "Music play Music/Ch1/Hall", "Music play Music/Ch2/Lamp",
              "Music cross-fade Music/Ch2/Stair", "Music play Music/Credit/Theme", "[Credit] the end",
              "[Home] page shown: About", "[Dialog] Confirm", "Quit: the run ends after",
              "Summary: the story stands at record"});
    ExpectNoErrorOrWarning(err);
    // Every frame of the run ended in the window, and every thirtieth was shown.
    const size_t quit = out.find("Quit: the run ends after ");
    ASSERT_NE(quit, std::string::npos);
    EXPECT_GE(ended, std::stoi(out.substr(quit + 25)));
    EXPECT_EQ(presented, (ended + desc.presentEvery - 1) / desc.presentEvery);

    // The device played what the mixer queued, in each stretch of music. The window runs unpaced
    // while the device plays in real time, so how much of it is heard shrinks as frames get
    // faster: what counts is that no stretch is silent.
    const std::string raw = ReadText(audio);
    ASSERT_FALSE(raw.empty()) << "the disk driver wrote nothing";
    struct Stretch {
        const char *from, *to;
    };
    for (const Stretch& s : {Stretch{"Music play Music/Ch1/Hall", "Music play Music/Ch2/Lamp"},
                             Stretch{"Music play Music/Ch2/Lamp", "[Credit] Team"},
                             Stretch{"Music play Music/Credit/Theme", "[Credit] End"}}) {
        const size_t from = AudioAt(marks, out, s.from), to = AudioAt(marks, out, s.to);
        EXPECT_GT(Heard(raw, from, to), 0.0) << s.from << ": bytes " << from << " to " << to;
    }
}

}  // namespace

#endif
