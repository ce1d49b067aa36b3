#include "app/WindowFrontEnd.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/BootRun.h"
#include "app/BundlesFrontEnd.h"
#include "app/FrameShots.h"
#include "app/InputFrontEnd.h"
#include "app/PanoramaFrontEnd.h"
#include "app/PlayFrontEnd.h"
#include "app/PuzzleFrontEnd.h"
#include "app/RunSetup.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"
#if TARN_HAVE_SDL
#include "engine/platform/sdl/SdlAudioSink.h"
#include "engine/platform/sdl/SdlWindow.h"
#endif

namespace Tarn::App {

namespace {

bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* v = std::getenv(name); v && *v) return true;
    return false;
}

// The screen buffer as RGBA bytes, top row first.
void ReadScreen(int& width, int& height, std::vector<uint8_t>& rgba) {
    if (Engine::RenderPipeline::framesRendered() == 0)
        Engine::RenderPipeline::RenderFrame();
    else
        Engine::RenderPipeline::EnsureFrame();
    FrameShots::ScreenRgba(width, height, rgba);
}

#if TARN_HAVE_SDL
// The game as a player starts it: the publisher's shell (the Boot scene) shows its splash and hands
// over to the game, whose start-up shows the pre-screen and the home screen; from there on the
// player's clicks and keys play it, until quit. The terminal gets the same transcript of the story
// as a scripted run.
int PlayBoot(const Options& run) {
    if (!PrepareRun(run.content)) return 1;
    auto& world = Engine::World::Get();
    int rc = 0;
    if (!Engine::SceneManager::HasScene("Boot")) {
        std::fprintf(stderr, "tarn: the content pack has no Boot scene\n");
        rc = 1;
    } else {
        Transcript transcript;
        FrameLimit limit(run);
        StartShell(run.content);
        const float end = Engine::Time::time() + run.seconds;
        while (!Engine::Application::quitRequested() && Engine::Time::time() < end) {
            world.Tick(FrameStep(run));
            if (GameStarted()) transcript.Watch();
        }
        transcript.Finish();
        transcript.Print(Engine::Format("Window closed after {0} frames.", Engine::Time::frameCount()));
        transcript.PrintEnd();
    }
    world.Shutdown();
    return rc;
}

// A script played as headless, each of its frames one step of the game's frame rate (the window
// run gives no frame time), shown and heard as it plays.
int PlayScript(const Options& run) {
    return RunInputScript(run);
}
#endif

}  // namespace

bool WantsWindow(const Options& options) {
    // A script plays in a window only when one is asked for by name.
    if (!options.script.empty()) return options.window.value_or(false);
    if (options.window) return *options.window;
#if TARN_HAVE_SDL
    return HasDisplay();
#else
    return false;
#endif
}

bool WriteFramePng(int width, int height, const std::vector<uint8_t>& rgba,
                   const std::filesystem::path& file) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) {
        std::fprintf(stderr, "tarn: no frame was presented, so no screenshot was written\n");
        return false;
    }
    Engine::Texture2D texture(width, height);
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* s = rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            pixels[static_cast<size_t>(y) * width + x] = Engine::Color32{s[0], s[1], s[2], 255};
        }
    texture.SetPixels32(pixels);
    texture.Apply();
    const std::vector<uint8_t> png = Engine::ImageConversion::EncodeToPNG(texture);
    std::FILE* f = std::fopen(file.string().c_str(), "wb");
    bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) std::fprintf(stderr, "tarn: could not write the screenshot %s\n", file.string().c_str());
    return ok;
}

ScreenshotKeeper::ScreenshotKeeper(std::filesystem::path file) : m_file(std::move(file)) {
    if (m_file.empty()) return;
    m_hook = Engine::World::Get().AddHook(Engine::FramePhase::EndOfFrame,
                                          [this] { ReadScreen(m_width, m_height, m_rgba); });
}

ScreenshotKeeper::~ScreenshotKeeper() {
    Write();
}

bool ScreenshotKeeper::Write() {
    if (m_file.empty() || m_written) return m_ok;
    m_written = true;
    Engine::World::Get().RemoveHook(m_hook);
    m_ok = WriteFramePng(m_width, m_height, m_rgba, m_file);
    return m_ok;
}

FrameWriter::FrameWriter(std::filesystem::path folder, int every)
    : m_folder(std::move(folder)), m_every(every > 0 ? every : 1) {
    if (m_folder.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        std::fprintf(stderr, "tarn: cannot make the frames folder %s\n", m_folder.string().c_str());
        m_failed = true;
        return;
    }
    m_hook = Engine::World::Get().AddHook(Engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
}

FrameWriter::~FrameWriter() {
    if (m_hook >= 0) Engine::World::Get().RemoveHook(m_hook);
}

void FrameWriter::EndOfFrame() {
    const int frame = m_frame++;
    if (m_failed || frame % m_every != 0) return;
    ReadScreen(m_width, m_height, m_rgba);
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", frame);
    if (WriteFramePng(m_width, m_height, m_rgba, m_folder / name))
        ++m_written;
    else
        m_failed = true;  // one line for a full disk, not one a frame
}

#if TARN_HAVE_SDL
int RunInWindow(const Options& options, Engine::Sdl::SdlWindow& window) {
    window.Attach();
    // The window plays the mix on the sound device, unless it goes to a file (--audio-out).
    const bool device = !Engine::AudioSystem::Sink();
    if (device) Engine::AudioSystem::SetSink(Engine::Sdl::SdlAudioSink::Open());
    Options run = options;
    // Until the window closes, or for the frames asked for (each front end keeps that count).
    run.seconds = 1e9f;
    const int rc = !run.play.empty()     ? RunPlay(run)
                   : !run.puzzle.empty() ? RunPuzzle(run)
                   : run.panorama        ? RunPanorama(run)
                   : run.bundles         ? RunBundles(run)
                   : !run.script.empty() ? PlayScript(run)
                                         : PlayBoot(run);
    if (device) Engine::AudioSystem::SetSink(nullptr);
    window.Detach();
    return rc;
}
#endif

std::optional<int> RunWindow(const Options& options) {
#if TARN_HAVE_SDL
    Engine::Sdl::SdlWindow window;
    Engine::Sdl::WindowOptions desc;
    desc.width = 1280;
    desc.height = 720;
    // Paced at the game settings' target frame rate, each frame one step of it.
    desc.targetFrameRate = -1;
    // The game draws at the window's own size, its UI scaled from the reference by the canvases'
    // scalers; a script's points are the headless screen's, so for one the game keeps that size
    // and the window letter-boxes it.
    const bool scripted = !options.script.empty();
    desc.followWindowSize = !scripted;
    if (!window.Open(desc)) {
        if (options.window.value_or(false)) {
            std::fprintf(stderr, "tarn: %s\n", window.error().c_str());
            return 1;
        }
        return std::nullopt;
    }
    if (!scripted) Engine::Screen::SetResolution(desc.width, desc.height);
    window.SetKeepPresented(!options.screenshot.empty());
    Options run = options;
    run.frameTime = 0;
    const int rc = RunInWindow(run, window);
    if (!options.screenshot.empty()) {
        const Engine::Sdl::PresentedFrame& f = window.presented();
        if (!WriteFramePng(f.width, f.height, f.rgba, options.screenshot) && rc == 0) return 1;
    }
    return rc;
#else
    if (options.window.value_or(false)) {
        std::fprintf(stderr, "tarn: this build has no window (SDL2 was not found when it was configured)\n");
        return 1;
    }
    return std::nullopt;
#endif
}

}  // namespace Tarn::App
