#pragma once
// `tarn` in a window: the game from its start-up (Boot, the pre-screen, the home screen), or
// the tool front end the options choose (--play, --panorama), runs as it does headless while
// the desktop window shows each frame and feeds the mouse, keyboard and gamepad into the
// engine's devices. The run ends when the window closes (or after --frames frames).
// `--screenshot FILE` writes the last presented frame as a PNG.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/Options.h"

namespace Engine::Sdl {
class SdlWindow;
}

namespace Tarn::App {

// --window, or a desktop display (DISPLAY or WAYLAND_DISPLAY) without --headless; with --script
// only for --window (the script then plays in the window); never when tarn was built without SDL2
// (then --window is refused by RunWindow).
bool WantsWindow(const Options& options);

// The run in a window. Nothing when no window could be opened and none was asked for by name
// (the caller runs headless instead); 1 when --window was given and no window opened.
std::optional<int> RunWindow(const Options& options);

// The chosen front end run in an open window (attached for the run), until the window closes or
// for --frames frames. Tests open the window themselves to push its events.
int RunInWindow(const Options& options, Engine::Sdl::SdlWindow& window);

// Writes RGBA bytes (top row first) as a PNG; false (logged) when the file cannot be written.
bool WriteFramePng(int width, int height, const std::vector<uint8_t>& rgba,
                   const std::filesystem::path& file);

// For a headless run with --screenshot: keeps the frame at the end of each frame and writes the
// last one on Write (or, when nobody asked, when it goes). Does nothing for an empty path.
class ScreenshotKeeper {
public:
    explicit ScreenshotKeeper(std::filesystem::path file);
    ~ScreenshotKeeper();
    ScreenshotKeeper(const ScreenshotKeeper&) = delete;
    ScreenshotKeeper& operator=(const ScreenshotKeeper&) = delete;

    // Stops keeping frames and writes the last one kept (once; a second call says how the first
    // went). False, with one line on standard error, when no frame was kept or the file could not
    // be written; true without a path.
    bool Write();

private:
    bool m_written = false, m_ok = true;
    std::filesystem::path m_file;
    int m_hook = -1;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_rgba;
};

// With --frames-dir: writes every Nth frame of the run, at the end of the frame, as
// DIR/frame_NNNNNN.png (the folder made when missing), N counted from the first frame after it
// was made. Headless runs render the frames it keeps; a window's frames are already rendered.
// Does nothing for an empty folder; a frame that cannot be written is reported once.
class FrameWriter {
public:
    FrameWriter(std::filesystem::path folder, int every);
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    int written() const { return m_written; }

private:
    void EndOfFrame();

    std::filesystem::path m_folder;
    int m_every = 1;
    int m_hook = -1;
    int m_frame = 0, m_written = 0;
    bool m_failed = false;
    int m_width = 0, m_height = 0;
    std::vector<uint8_t> m_rgba;
};

}  // namespace Tarn::App
