#pragma once
// The desktop back end: a resizable SDL2 window that shows the composited frame and feeds the
// engine's input devices. It is the only code that includes SDL; everything above it sees the
// same devices and frame as a headless run.
//
// Attached to the world, it works at the end of every frame: it shows the frame (letter-boxed to
// the game's proportions), waits out the rest of the frame at the target frame rate, then reads the
// window's events into the devices, so they take effect in the next frame's input phase:
//   - the mouse as the engine's mouse (position, buttons, wheel as the scroll) and the left
//     button as finger 0 (a left drag is a touch drag);
//   - the keyboard as the keyboard (Escape is the back key);
//   - game controllers as the gamepad, plugged in and out while running;
//   - focus as application focus, minimising as pause, closing the window as Application::Quit.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {
class PixelBuffer;
}

namespace Engine::Sdl {

struct WindowOptions {
    std::string title = "Tarn";
    // The window's first size; the game's resolution (Screen) is what is drawn.
    int width = 1280, height = 720;
    // Frames per second the window paces the loop at: negative follows the application's target
    // frame rate (Application::targetFrameRate, read every frame); 0 for no pacing (tests).
    int targetFrameRate = -1;
    // The game's resolution follows the window's drawable size (each frame, before it is played),
    // so the frame is drawn at the window's own size; off: the game keeps its resolution and the
    // window letter-boxes it.
    bool followWindowSize = false;
    // Frames per presented frame: 1 shows every frame; N shows the first frame and every Nth
    // after it, for a machine (or a test) that cannot afford a picture each frame. The game
    // still plays, sounds and reads the window's events every frame.
    int presentEvery = 1;
};

// A presented frame read back from the window: RGBA bytes, top row first.
struct PresentedFrame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with the reason in error(), when SDL cannot open a window (no display).
    bool Open(const WindowOptions& options);
    void Close();
    bool isOpen() const;
    const std::string& error() const { return m_error; }
    // The SDL video driver and renderer in use ("x11 / opengl", "offscreen / software").
    std::string describe() const;

    // Hooks the window into the world's frame (see above); the world's reset drops the hook.
    void Attach();
    void Detach();

    // Reads the pending window events into the engine's devices.
    void PumpEvents();
    // Draws the frame if it is due and shows it.
    void Present();
    // The last presented frame as the window shows it (the game's pixels, without the bars).
    const PresentedFrame& presented() const { return m_presented; }
    // Whether each presented frame is read back (on by default; a window that no one reads back
    // skips the copy).
    void SetKeepPresented(bool keep);

    // Called at the end of each attached frame just before the window's events are read: tests
    // push events here, as a player would between frames.
    std::function<void()> beforeEvents;

    // The game screen point under a window point (window coordinates, y down); false in the bars.
    bool WindowToScreen(Vector2 window, Vector2& screen) const;
    // Frames shown so far, and frames the attached window has ended (shown or not).
    int framesPresented() const { return m_framesPresented; }
    int framesEnded() const { return m_framesEnded; }

private:
    struct State;
    void OnEndOfFrame();
    void Pace();
    // The frame into the window: straight into its surface, or through a texture (letter-boxed).
    // Both leave the picture's place in the window in the state's dest; false when it failed.
    static bool CopyIntoSurface(State& s, const PixelBuffer& pixels, int ow, int oh);
    static bool CopyThroughTexture(State& s, const PixelBuffer& pixels, int ow, int oh);
    std::unique_ptr<State> m_state;
    std::string m_error;
    PresentedFrame m_presented;
    int m_framesPresented = 0;
    int m_framesEnded = 0;
    int m_hook = -1;
};

}  // namespace Engine::Sdl
