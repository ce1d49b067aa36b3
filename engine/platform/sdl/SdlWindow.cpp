#include "engine/platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <immintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/app/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/platform/sdl/SdlGamepadButtons.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/WidePaths.h"
#include "engine/ui/Screen.h"

namespace Engine::Sdl {

namespace {

// SDL's key symbols as the keyboard's key codes: printable keys are their ASCII code already.
int KeyCodeOf(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        default:
            break;
    }
    if (sym > 32 && sym < 127) return static_cast<int>(sym);
    return -1;
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    return std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f, -1.0f, 1.0f);
}

bool SameState(const GamepadState& a, const GamepadState& b) {
    return a.leftStick == b.leftStick && a.rightStick == b.rightStick && a.dpad == b.dpad &&
           a.leftTrigger == b.leftTrigger && a.rightTrigger == b.rightTrigger && a.buttons == b.buttons;
}

// An RGBA row as 32-bit words with red and blue swapped: the byte order of SDL's ARGB8888 and
// RGB888 (XRGB) on a little-endian machine. Memory-bound: eight pixels a step where AVX2 runs.
__attribute__((target("avx2"))) int SwapRedBlueByEight(const uint8_t* src, uint8_t* dst, int w) {
    const __m256i order = _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3,
                                           6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15);
    int x = 0;
    if (reinterpret_cast<uintptr_t>(dst) % 32 == 0) {
        // Nothing reads the window's pixels back soon: stream them past the cache.
        for (; x + 8 <= w; x += 8) {
            const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * x));
            _mm256_stream_si256(reinterpret_cast<__m256i*>(dst + 4 * x), _mm256_shuffle_epi8(p, order));
        }
        _mm_sfence();
    }
    for (; x + 8 <= w; x += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + 4 * x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + 4 * x), _mm256_shuffle_epi8(p, order));
    }
    return x;
}

void SwapRedBlue(const uint8_t* src, uint8_t* dst, int w) {
    int x = WidePaths::Avx2() ? SwapRedBlueByEight(src, dst, w) : 0;
    for (; x < w; ++x) {
        dst[4 * x] = src[4 * x + 2];
        dst[4 * x + 1] = src[4 * x + 1];
        dst[4 * x + 2] = src[4 * x];
        dst[4 * x + 3] = src[4 * x + 3];
    }
}

// The format for the frame's texture: the window's, when it is a red-blue swap of RGBA and the
// renderer takes it; else RGBA.
uint32_t FrameTextureFormat(SDL_Window* window, SDL_Renderer* renderer) {
    const uint32_t own = SDL_GetWindowPixelFormat(window);
    if (own != SDL_PIXELFORMAT_ARGB8888 && own != SDL_PIXELFORMAT_RGB888) return SDL_PIXELFORMAT_RGBA32;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return SDL_PIXELFORMAT_RGBA32;
    for (uint32_t i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == own) return own;
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int textureWidth = 0, textureHeight = 0;
    // The texture holds the window's own four-byte order when it has one, so that the
    // renderer's copy to the window is a plain copy, not a per-pixel conversion.
    uint32_t textureFormat = SDL_PIXELFORMAT_RGBA32;
    SDL_Rect dest{0, 0, 0, 0};
    int targetFrameRate = 60;
    uint64_t frameStart = 0;
    bool paused = false;
    bool keepPresented = true;
    bool followWindowSize = false;
    int presentEvery = 1;
    bool grabbed = false;  // the system pointer held inside the window

    MouseState mouse;
    bool leftDown = false;
    bool touchMoved = false;
    Vector2 touchPosition;

    SDL_GameController* pad = nullptr;
    SDL_JoystickID padId = -1;
    GamepadState padState;
};

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow() {
    Close();
}

bool SdlWindow::isOpen() const {
    return m_state && m_state->window;
}

bool SdlWindow::Open(const WindowOptions& options) {
    Close();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without controller support the window still works with mouse and keyboard.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    auto s = std::make_unique<State>();
    s->targetFrameRate = options.targetFrameRate;
    s->followWindowSize = options.followWindowSize;
    s->presentEvery = std::max(1, options.presentEvery);
    s->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, options.width), std::max(1, options.height),
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s->window) {
        m_error = std::string("the window could not be opened: ") + SDL_GetError();
        SDL_Quit();
        return false;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    s->renderer = SDL_CreateRenderer(s->window, -1, 0);
    if (!s->renderer) s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_SOFTWARE);
    if (!s->renderer) {
        m_error = std::string("the window has no renderer: ") + SDL_GetError();
        SDL_DestroyWindow(s->window);
        SDL_Quit();
        return false;
    }
    s->frameStart = SDL_GetPerformanceCounter();
    m_state = std::move(s);
    m_error.clear();
    return true;
}

std::string SdlWindow::describe() const {
    if (!isOpen()) return "closed";
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m_state->renderer, &info);
    const char* driver = SDL_GetCurrentVideoDriver();
    return std::string(driver ? driver : "?") + " / " + (info.name ? info.name : "?");
}

void SdlWindow::Close() {
    Detach();
    if (!m_state) return;
    State& s = *m_state;
    if (s.pad) SDL_GameControllerClose(s.pad);
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    m_state.reset();
    SDL_Quit();
}

void SdlWindow::SetKeepPresented(bool keep) {
    if (m_state) m_state->keepPresented = keep;
}

void SdlWindow::Attach() {
    if (m_hook >= 0 || !isOpen()) return;
    m_hook = World::Get().AddHook(FramePhase::EndOfFrame, [this] { OnEndOfFrame(); });
}

void SdlWindow::Detach() {
    if (m_hook < 0) return;
    World::Get().RemoveHook(m_hook);
    m_hook = -1;
}

void SdlWindow::OnEndOfFrame() {
    if (m_framesEnded++ % m_state->presentEvery == 0) Present();
    Pace();
    if (beforeEvents) beforeEvents();
    PumpEvents();
}

void SdlWindow::Pace() {
    State& s = *m_state;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const int fps = s.targetFrameRate < 0 ? Application::targetFrameRate() : s.targetFrameRate;
    if (fps > 0) {
        const uint64_t frame = freq / static_cast<uint64_t>(fps);
        uint64_t now = SDL_GetPerformanceCounter();
        if (now - s.frameStart < frame) {
            uint32_t ms = static_cast<uint32_t>((frame - (now - s.frameStart)) * 1000 / freq);
            if (ms > 1) SDL_Delay(ms - 1);
            while (SDL_GetPerformanceCounter() - s.frameStart < frame) {
            }
        }
    }
    s.frameStart = SDL_GetPerformanceCounter();
}

bool SdlWindow::WindowToScreen(Vector2 window, Vector2& screen) const {
    if (!isOpen()) return false;
    const State& s = *m_state;
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(s.window, &ww, &wh);
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    float px = ww > 0 ? window.x * static_cast<float>(ow) / static_cast<float>(ww) : window.x;
    float py = wh > 0 ? window.y * static_cast<float>(oh) / static_cast<float>(wh) : window.y;
    const SDL_Rect d = s.dest.w > 0 ? s.dest : SDL_Rect{0, 0, ow, oh};
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    float x = (px - static_cast<float>(d.x)) * sw / static_cast<float>(std::max(1, d.w));
    float yDown = (py - static_cast<float>(d.y)) * sh / static_cast<float>(std::max(1, d.h));
    bool inside = x >= 0 && yDown >= 0 && x <= sw && yDown <= sh;
    // A pointer over the bars sits at the picture's edge, so a drag that leaves it keeps going.
    screen = {std::clamp(x, 0.0f, sw), sh - std::clamp(yDown, 0.0f, sh)};
    return inside;
}

void SdlWindow::PumpEvents() {
    if (!isOpen()) return;
    State& s = *m_state;
    if (s.followWindowSize) {
        // The size the last frame's events left, taken before this frame's pointer is mapped.
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
        if (ow > 0 && oh > 0 && (ow != Screen::width() || oh != Screen::height()))
            Screen::SetResolution(ow, oh);
    }
    World& world = World::Get();
    bool mouseChanged = false;
    auto pointer = [&](int x, int y) {
        Vector2 p;
        WindowToScreen({static_cast<float>(x), static_cast<float>(y)}, p);
        return p;
    };
    auto pushMouse = [&] {
        Input::PushMouseState(s.mouse);
        s.mouse.scrollDelta = Vector2::zero();
        mouseChanged = false;
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                Application::Quit(0);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        world.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        world.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        if (!s.paused) world.SendApplicationPause(s.paused = true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (s.paused) world.SendApplicationPause(s.paused = false);
                        break;
                    case SDL_WINDOWEVENT_CLOSE:
                        Application::Quit(0);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                s.mouse.position = pointer(e.motion.x, e.motion.y);
                mouseChanged = true;
                if (s.leftDown) {
                    s.touchMoved = true;
                    s.touchPosition = s.mouse.position;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const int index = e.button.button == SDL_BUTTON_LEFT     ? 0
                                  : e.button.button == SDL_BUTTON_RIGHT  ? 1
                                  : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                         : -1;
                if (index < 0) break;
                s.mouse.position = pointer(e.button.x, e.button.y);
                s.mouse.buttons[index] = down;
                // Each press and release is a state of its own, so a quick click is not lost.
                pushMouse();
                if (index == 0 && down && !s.leftDown) {
                    s.leftDown = true;
                    s.touchMoved = false;
                    Input::BeginTouch(0, s.mouse.position);
                } else if (index == 0 && !down && s.leftDown) {
                    if (s.touchMoved) Input::MoveTouch(0, s.touchPosition);
                    s.leftDown = s.touchMoved = false;
                    Input::EndTouch(0, s.mouse.position);
                }
                break;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                float k = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                s.mouse.scrollDelta +=
                    Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * k;
                mouseChanged = true;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                if (e.key.repeat) break;
                int code = KeyCodeOf(e.key.keysym.sym);
                if (code >= 0) Keyboard::SetKey(code, e.type == SDL_KEYDOWN);
                break;
            }
            case SDL_TEXTINPUT:
                Keyboard::TypeText(e.text.text);
                break;
            case SDL_CONTROLLERDEVICEADDED:
                if (!s.pad) {
                    s.pad = SDL_GameControllerOpen(e.cdevice.which);
                    if (s.pad) {
                        s.padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(s.pad));
                        const char* name = SDL_GameControllerName(s.pad);
                        Gamepad::Connect(name ? name : "Gamepad");
                        s.padState = GamepadState();
                    }
                }
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                if (s.pad && e.cdevice.which == s.padId) {
                    SDL_GameControllerClose(s.pad);
                    s.pad = nullptr;
                    s.padId = -1;
                    Gamepad::Disconnect();
                    // Another controller still plugged in takes over.
                    for (int i = 0; i < SDL_NumJoysticks() && !s.pad; ++i)
                        if (SDL_IsGameController(i)) {
                            SDL_Event added{};
                            added.type = SDL_CONTROLLERDEVICEADDED;
                            added.cdevice.which = i;
                            SDL_PushEvent(&added);
                            break;
                        }
                }
                break;
            default:
                break;
        }
    }
    if (mouseChanged) pushMouse();
    if (s.leftDown && s.touchMoved) {
        Input::MoveTouch(0, s.touchPosition);
        s.touchMoved = false;
    }
    if (s.pad) {
        GamepadState g;
        // SDL's sticks point down for positive y; the engine's point up.
        g.leftStick = {Axis(s.pad, SDL_CONTROLLER_AXIS_LEFTX), -Axis(s.pad, SDL_CONTROLLER_AXIS_LEFTY)};
        g.rightStick = {Axis(s.pad, SDL_CONTROLLER_AXIS_RIGHTX), -Axis(s.pad, SDL_CONTROLLER_AXIS_RIGHTY)};
        g.leftTrigger = std::max(0.0f, Axis(s.pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        g.rightTrigger = std::max(0.0f, Axis(s.pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
        auto held = [&](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(s.pad, b) != 0; };
        g.dpad = {(held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) ? 1.0f : 0.0f) -
                      (held(SDL_CONTROLLER_BUTTON_DPAD_LEFT) ? 1.0f : 0.0f),
                  (held(SDL_CONTROLLER_BUTTON_DPAD_UP) ? 1.0f : 0.0f) -
                      (held(SDL_CONTROLLER_BUTTON_DPAD_DOWN) ? 1.0f : 0.0f)};
        for (auto [ours, theirs] : kGamepadButtons) g.buttons[static_cast<size_t>(ours)] = held(theirs);
        if (!SameState(g, s.padState)) {
            Gamepad::PushState(g);
            s.padState = g;
        }
    }
}

// The frame's rows (bottom-up) into top-down rows of four bytes in RGBA or its red-blue swap.
static void CopyRows(const PixelBuffer& pixels, uint8_t* out, int pitch, bool swap) {
    const int w = pixels.width(), h = pixels.height();
    for (int y = 0; y < h; ++y) {
        auto* dst = out + static_cast<size_t>(y) * pitch;
        const int row = h - 1 - y;
        if (pixels.layout() == PixelLayout::RGBA8) {
            if (swap)
                SwapRedBlue(pixels.Row8(row), dst, w);
            else
                std::memcpy(dst, pixels.Row8(row), static_cast<size_t>(w) * 4);
        } else {
            const int r = swap ? 2 : 0, b = swap ? 0 : 2;
            for (int x = 0; x < w; ++x) {
                Color32 c = pixels.Get32(x, row);
                dst[4 * x + r] = c.r, dst[4 * x + 1] = c.g, dst[4 * x + b] = c.b, dst[4 * x + 3] = c.a;
            }
        }
    }
}

// SDL's software renderer draws into the window's own surface: a frame of the window's size
// goes there directly, which spares the texture and the renderer's copy of it.
bool SdlWindow::CopyIntoSurface(State& s, const PixelBuffer& pixels, int ow, int oh) {
    const int w = pixels.width(), h = pixels.height();
    if (w != ow || h != oh) return false;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(s.renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(s.window);
    if (!surface || surface->w != w || surface->h != h || !surface->format) return false;
    const uint32_t format = surface->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888 &&
        format != SDL_PIXELFORMAT_RGBA32)
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    CopyRows(pixels, static_cast<uint8_t*>(surface->pixels), surface->pitch,
             format != SDL_PIXELFORMAT_RGBA32);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    s.dest = {0, 0, w, h};
    return true;
}

bool SdlWindow::CopyThroughTexture(State& s, const PixelBuffer& pixels, int ow, int oh) {
    const int w = pixels.width(), h = pixels.height();
    if (!s.texture || s.textureWidth != w || s.textureHeight != h) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        s.textureFormat = FrameTextureFormat(s.window, s.renderer);
        s.texture = SDL_CreateTexture(s.renderer, s.textureFormat, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!s.texture) return false;
        SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_NONE);
        s.textureWidth = w;
        s.textureHeight = h;
    }
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(s.texture, nullptr, &locked, &pitch) != 0) return false;
    CopyRows(pixels, static_cast<uint8_t*>(locked), pitch, s.textureFormat != SDL_PIXELFORMAT_RGBA32);
    SDL_UnlockTexture(s.texture);
    // Letter-boxed: the largest picture of the game's proportions the window holds, centred.
    const double scale = std::min(static_cast<double>(ow) / w, static_cast<double>(oh) / h);
    const int dw = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int dh = std::max(1, static_cast<int>(std::lround(h * scale)));
    s.dest = {(ow - dw) / 2, (oh - dh) / 2, dw, dh};
    // Bars only where the picture leaves some; a picture covering the window overwrites it all.
    if (dw != ow || dh != oh) {
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
    }
    SDL_RenderCopy(s.renderer, s.texture, nullptr, &s.dest);
    return true;
}

void SdlWindow::Present() {
    if (!isOpen()) return;
    State& s = *m_state;
    const bool grab = Cursor::lockState() != CursorLockMode::None;
    if (grab != s.grabbed) {
        SDL_SetWindowGrab(s.window, grab ? SDL_TRUE : SDL_FALSE);
        s.grabbed = grab;
    }
    if (RenderPipeline::framesRendered() == 0)
        RenderPipeline::RenderFrame();
    else
        RenderPipeline::EnsureFrame();
    std::shared_ptr<RenderTexture> screen = RenderPipeline::screenBuffer();
    const PixelBuffer& pixels = screen->pixelBuffer();
    const int w = pixels.width(), h = pixels.height();
    if (w <= 0 || h <= 0) return;
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(s.renderer, &ow, &oh);
    if (!CopyIntoSurface(s, pixels, ow, oh) && !CopyThroughTexture(s, pixels, ow, oh)) return;
    if (s.keepPresented) {
        m_presented.width = s.dest.w;
        m_presented.height = s.dest.h;
        m_presented.rgba.resize(static_cast<size_t>(s.dest.w) * s.dest.h * 4);
        SDL_RenderReadPixels(s.renderer, &s.dest, SDL_PIXELFORMAT_RGBA32, m_presented.rgba.data(),
                             s.dest.w * 4);
    }
    SDL_RenderPresent(s.renderer);
    ++m_framesPresented;
}

}  // namespace Engine::Sdl
