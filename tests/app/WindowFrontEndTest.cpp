// The desktop window on SDL's offscreen video driver (no display needed): the frame it shows,
// and the demo played through pushed window events as a player would play it.
#include <gtest/gtest.h>

#if TARN_HAVE_SDL

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/InputFrontEnd.h"
#include "app/Options.h"
#include "app/PanoramaFrontEnd.h"
#include "app/WindowFrontEnd.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Keyboard.h"
#include "engine/loop/World.h"
#include "engine/math/Mathf.h"
#include "engine/platform/sdl/SdlEvents.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "game/CloseUp/CloseupManager.h"
#include "game/Flags/FlagManager.h"
#include "game/Items/ItemRepository.h"
#include "game/Talk/TalkChoice.h"
#include "game/UI/Outgame/HomeController.h"
#include "game/UI/Outgame/HomeDisplay.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/UI/Widgets/UIElementHelper.h"
#include "tests/TempFolder.h"
#include "tests/app/ExpectInOrder.h"

using namespace Engine;
using Engine::Sdl::SdlEvents;
using Engine::Sdl::SdlWindow;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

class WindowFrontEndTest : public ::testing::Test {
protected:
    // SDL's own software renderer on plain memory: with GL, the machine's driver would draw (and
    // it leaks when unloaded, which the sanitizer build reports).
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A window run opens the sound device: SDL's dummy one here, never the machine's.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    }
    bool OpenWindow(SdlWindow& window, int width, int height) {
        Screen::SetResolution(width, height);
        return window.Open(Unpaced(width, height));
    }
    // A window of that size that does not wait for the frame rate.
    static Sdl::WindowOptions Unpaced(int width, int height) {
        Sdl::WindowOptions desc;
        desc.width = width;
        desc.height = height;
        desc.targetFrameRate = 0;
        return desc;
    }
};

// A window point over a game screen point (same size: no bars, no scaling).
Vector2 WindowPoint(Vector2 screen) {
    return {screen.x, static_cast<float>(Screen::height()) - screen.y};
}

struct TouchSample {
    int frame;
    TouchPhase phase;
    Vector2 position;
};

// What each frame of a run saw: finger 0 and the forward of every camera.
struct RunRecord {
    std::vector<TouchSample> touches;
    std::vector<Vector3> forwards;
    std::vector<Vector3> beforeDrag;
};

int RecordFrames(RunRecord& record) {
    return World::Get().AddHook(FramePhase::EndOfFrame, [&record] {
        if (record.touches.empty()) record.beforeDrag = record.forwards;
        for (const Touch& t : Input::touches())
            if (t.fingerId == 0) record.touches.push_back({Time::frameCount(), t.phase, t.position});
        record.forwards.clear();
        for (Camera* c : Camera::allCameras())
            if (c->isActiveAndEnabled()) record.forwards.push_back(c->transform()->forward());
    });
}

// Notes the application focus and pause it is told of.
struct AppWatcher : MonoBehaviour {
    std::vector<std::string>* log = nullptr;
    void OnApplicationFocus(bool focus) override { log->push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log->push_back(paused ? "pause" : "resume"); }
};

Tarn::App::Options HallRun() {
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    options.panorama = "Panorama/Ch1/Hall";
    // Past the opening's cinema and talk, so that the Hall takes input from its first frame on.
    options.passed = {"Talk/Ch1/Intro"};
    return options;
}

}  // namespace

TEST_F(WindowFrontEndTest, AWindowOpensOnADesktopOrWhenAskedAndForAScriptOnlyWhenAsked) {
    struct Case {
        std::vector<std::string> args;
        bool display, window;
    };
    const Case cases[] = {
        {{}, true, true},
        {{}, false, false},
        {{"--headless"}, true, false},
        {{"--window"}, false, true},
        {{"--script", "s.txt"}, true, false},
        {{"--window", "--script", "s.txt"}, false, true},
        {{"--play", "Talk/Ch1/Intro", "--screenshot", "out.png"}, true, true},
    };
    // The desktop's own variables come back after the cases.
    struct Saved {
        const char* name;
        std::optional<std::string> value;
    } saved[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}};
    for (Saved& v : saved)
        if (const char* now = std::getenv(v.name)) v.value = now;
    unsetenv("WAYLAND_DISPLAY");
    for (const Case& c : cases) {
        std::string error;
        auto options = Tarn::App::ParseOptions(c.args, error);
        ASSERT_TRUE(options) << error;
        if (c.display)
            setenv("DISPLAY", ":0", 1);
        else
            unsetenv("DISPLAY");
        EXPECT_EQ(c.window, Tarn::App::WantsWindow(*options)) << testing::PrintToString(c.args) << c.display;
    }
    for (const Saved& v : saved)
        if (v.value)
            setenv(v.name, v.value->c_str(), 1);
        else
            unsetenv(v.name);
}

TEST_F(WindowFrontEndTest, TheWindowShowsTheRenderersFrameAndFeedsTheDevices) {
    SdlWindow window;
    ASSERT_TRUE(OpenWindow(window, 64, 48)) << window.error();
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->SetClearFlags(CameraClearFlags::SolidColor);
    cam->SetBackgroundColor({0.2f, 0.4f, 0.6f, 1});
    auto* canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* img = GameObject::Create<RectTransform>("img", canvasObject->transform())->AddComponent<Image>();
    img->SetColor({1, 0.5f, 0, 0.5f});
    img->rectTransform()->SetSizeDelta({20, 10});
    window.Attach();
    World::Get().Tick();

    // The presented frame is the renderer's, pixel for pixel, top row first.
    const Sdl::PresentedFrame& shown = window.presented();
    ASSERT_EQ(64, shown.width);
    ASSERT_EQ(48, shown.height);
    const PixelBuffer& frame = RenderPipeline::screenBuffer()->pixelBuffer();
    int differing = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            Color32 c = frame.Get32(x, 47 - y);
            const uint8_t* p = shown.rgba.data() + (y * 64 + x) * 4;
            differing += p[0] != c.r || p[1] != c.g || p[2] != c.b;
        }
    EXPECT_EQ(0, differing);
    EXPECT_NE(frame.Get32(32, 24), frame.Get32(2, 2));  // the image is in it

    // Pushed events reach the devices in the next frame.
    SdlEvents::MouseMotion({10, 8});
    SdlEvents::MouseButton({10, 8}, 0, true);
    SdlEvents::Key(KeyCode::Escape, true);
    SdlEvents::MouseWheel(0, 2);
    World::Get().Tick();  // the end of this frame reads them
    World::Get().Tick();
    EXPECT_EQ(Vector3(10, 40, 0), Input::mousePosition());
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(1, Input::touchCount());
    EXPECT_EQ(Vector2(10, 40), Input::GetTouch(0).position);
    EXPECT_TRUE(Keyboard::current().key(KeyCode::Escape).wasPressedThisFrame);
    SdlEvents::MouseButton({12, 8}, 0, false);
    SdlEvents::Key(KeyCode::Escape, false);
    World::Get().Tick();
    World::Get().Tick();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
    EXPECT_TRUE(Keyboard::current().key(KeyCode::Escape).wasReleasedThisFrame);

    // Focus and minimising reach the components as application focus and pause.
    std::vector<std::string> log;
    GameObject::Create("watcher")->AddComponent<AppWatcher>()->log = &log;
    SdlEvents::Focus(false);
    SdlEvents::Minimise(true);
    SdlEvents::Minimise(false);
    SdlEvents::Focus(true);
    World::Get().Tick();
    EXPECT_EQ((std::vector<std::string>{"blur", "pause", "resume", "focus"}), log);

    // Closing the window asks the application to quit.
    SdlEvents::Quit();
    World::Get().Tick();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(WindowFrontEndTest, AGameControllerPluggedInWhileRunningIsTheGamepad) {
    SdlWindow window;
    ASSERT_TRUE(OpenWindow(window, 32, 32)) << window.error();
    window.SetKeepPresented(false);
    window.Attach();
    World::Get().Tick();
    EXPECT_EQ(nullptr, Gamepad::current());
    ASSERT_TRUE(SdlEvents::PlugVirtualPad());
    World::Get().RunFrames(2);
    ASSERT_NE(nullptr, Gamepad::current());
    SdlEvents::SetVirtualPadButton(GamepadButton::South, true);
    SdlEvents::SetVirtualPadLeftStick({0.5f, 1.0f});
    World::Get().RunFrames(2);
    EXPECT_TRUE(Gamepad::current()->button(GamepadButton::South).isPressed);
    EXPECT_FALSE(Gamepad::current()->button(GamepadButton::East).isPressed);
    EXPECT_NEAR(0.5f, Gamepad::current()->leftStick().x, 1e-3f);
    EXPECT_NEAR(1.0f, Gamepad::current()->leftStick().y, 1e-3f);  // up is up
    SdlEvents::UnplugVirtualPad();
    World::Get().RunFrames(2);
    EXPECT_EQ(nullptr, Gamepad::current());
}

TEST_F(WindowFrontEndTest, AWiderWindowLetterBoxesTheFrameAndPointsMapThroughTheBars) {
    SdlWindow window;
    Sdl::WindowOptions desc = Unpaced(128, 48);
    Screen::SetResolution(64, 48);
    ASSERT_TRUE(window.Open(desc)) << window.error();
    window.Present();
    EXPECT_EQ(64, window.presented().width);  // the picture keeps the game's size
    EXPECT_EQ(48, window.presented().height);
    struct Case {
        Vector2 window, screen;
        bool inside;
    };
    const Case cases[] = {
        {{32, 48}, {0, 0}, true},                                 // the picture's bottom-left corner
        {{40, 8}, {8, 40}, true},     {{96, 0}, {64, 48}, true},  // its top-right corner
        {{10, 20}, {0, 28}, false},                               // over the left bar: held at the edge
        {{120, 20}, {64, 28}, false},
    };
    for (const Case& c : cases) {
        Vector2 got;
        EXPECT_EQ(c.inside, window.WindowToScreen(c.window, got)) << c.window.x;
        EXPECT_EQ(c.screen, got) << c.window.x;
    }
}

// Presenting every third frame, the window shows frames 1, 4 and 7 of seven, while a key
// pressed in a frame it does not show still reaches the next one.
TEST_F(WindowFrontEndTest, AWindowThatPresentsEveryNthFrameStillReadsItsEventsEveryFrame) {
    SdlWindow window;
    Sdl::WindowOptions desc = Unpaced(64, 48);
    desc.presentEvery = 3;
    Screen::SetResolution(64, 48);
    ASSERT_TRUE(window.Open(desc)) << window.error();
    World::Get().Reset();
    window.Attach();
    std::vector<int> shown, pressed;
    int lastPresented = 0;
    window.beforeEvents = [&] {
        if (window.framesPresented() > lastPresented) shown.push_back(window.framesEnded());
        lastPresented = window.framesPresented();
        if (window.framesEnded() == 2) SdlEvents::Key(KeyCode::Space, true);
    };
    const int hook = World::Get().AddHook(FramePhase::EndOfFrame, [&] {
        if (Input::GetKeyDown(KeyCode::Space)) pressed.push_back(window.framesEnded());
    });
    for (int i = 0; i < 7; ++i) World::Get().Tick(1.0f / 30);
    World::Get().RemoveHook(hook);
    window.Detach();
    EXPECT_EQ(7, window.framesEnded());
    EXPECT_EQ(std::vector<int>({1, 4, 7}), shown);
    EXPECT_EQ(std::vector<int>({3}), pressed);
    World::Get().Reset();
}

// Following its size, the window draws the game at its own size: the game's resolution becomes
// the window's before the frame is played, and the picture fills the window without bars.
TEST_F(WindowFrontEndTest, AWindowThatFollowsItsSizeDrawsTheGameAtIt) {
    SdlWindow window;
    Sdl::WindowOptions desc = Unpaced(128, 48);
    desc.followWindowSize = true;
    Screen::SetResolution(64, 48);
    ASSERT_TRUE(window.Open(desc)) << window.error();
    window.PumpEvents();
    EXPECT_EQ(128, Screen::width());
    EXPECT_EQ(48, Screen::height());
    window.Present();
    EXPECT_EQ(128, window.presented().width);
    Vector2 got;
    EXPECT_TRUE(window.WindowToScreen({10, 20}, got));
    EXPECT_EQ(Vector2(10, 28), got);
}

TEST_F(WindowFrontEndTest, APushedDragTurnsTheCameraAsTheSameDragInjectedHeadless) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() / "tarn-window-drag.txt";
    std::ofstream(script) << "wait 0.5\ndrag 900 400 540 430 0.5\nwait 1\n";

    // Headless: the drag from a script.
    RunRecord headless;
    Screen::SetResolution(kWidth, kHeight);
    RecordFrames(headless);
    Tarn::App::Options options = HallRun();
    options.script = script;
    options.seconds = 0;
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, Tarn::App::RunPanorama(options));
    testing::internal::GetCapturedStdout();
    ASSERT_GE(headless.touches.size(), 3u);
    ASSERT_FALSE(headless.forwards.empty());
    ASSERT_EQ(headless.beforeDrag.size(), headless.forwards.size());
    float turned = 0;
    for (size_t i = 0; i < headless.forwards.size(); ++i)
        turned = std::max(turned, (headless.forwards[i] - headless.beforeDrag[i]).magnitude());
    EXPECT_GT(turned, 0.05f);  // the drag did turn the panorama camera
    World::Get().Reset();

    // In the window: the same finger path as mouse events, each pushed just before its frame.
    SdlWindow window;
    ASSERT_TRUE(OpenWindow(window, kWidth, kHeight)) << window.error();
    window.SetKeepPresented(false);
    RunRecord windowed;
    RecordFrames(windowed);
    const int lastFrame = headless.touches.back().frame;
    window.beforeEvents = [&] {
        const int next = Time::frameCount() + 1;
        for (const TouchSample& s : headless.touches) {
            if (s.frame != next) continue;
            const Vector2 p = WindowPoint(s.position);
            if (s.phase == TouchPhase::Began) SdlEvents::MouseButton(p, 0, true);
            if (s.phase == TouchPhase::Moved) SdlEvents::MouseMotion(p);
            if (s.phase == TouchPhase::Ended) SdlEvents::MouseButton(p, 0, false);
        }
        if (Time::frameCount() == lastFrame + 60) SdlEvents::Quit();
    };
    testing::internal::CaptureStdout();
    const int rc = Tarn::App::RunInWindow(HallRun(), window);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(0, rc);

    ASSERT_EQ(headless.touches.size(), windowed.touches.size());
    for (size_t i = 0; i < headless.touches.size(); ++i) {
        EXPECT_EQ(headless.touches[i].frame, windowed.touches[i].frame) << i;
        EXPECT_EQ(headless.touches[i].phase, windowed.touches[i].phase) << i;
    }
    ASSERT_EQ(headless.forwards.size(), windowed.forwards.size());
    for (size_t i = 0; i < headless.forwards.size(); ++i)
        EXPECT_LT((headless.forwards[i] - windowed.forwards[i]).magnitude(), 1e-4f) << i;
    std::filesystem::remove(script);
}

TEST_F(WindowFrontEndTest, AClickOpensTheDeskAndEscapeLeavesIt) {
    SdlWindow window;
    ASSERT_TRUE(OpenWindow(window, kWidth, kHeight)) << window.error();
    window.SetKeepPresented(false);
    int clickAt = -1;
    // The run starts at home, after the publisher's splash: the click comes a second after the
    // flow has entered the Hall.
    float hallAt = -1;
    Engine::LogCapture log;
    window.beforeEvents = [&] {
        const float t = Time::time();
        if (hallAt < 0 && log.Contains("[Start-up] InitGame: entered") &&
            Tarn::App::LocateOnScreen("Panorama_Ch1_Hall/Desk"))
            hallAt = t;
        if (clickAt < 0 && hallAt >= 0 && t > hallAt + 1.0f) {
            auto desk = Tarn::App::LocateOnScreen("Panorama_Ch1_Hall/Desk");
            ASSERT_TRUE(desk);
            SdlEvents::MouseButton(WindowPoint(*desk), 0, true);
            clickAt = Time::frameCount();
        } else if (clickAt > 0 && Time::frameCount() == clickAt + 1) {
            auto desk = Tarn::App::LocateOnScreen("Panorama_Ch1_Hall/Desk");
            SdlEvents::MouseButton(WindowPoint(desk.value_or(Vector2())), 0, false);
        } else if (clickAt > 0 && Time::frameCount() == clickAt + 150) {
            SdlEvents::Key(KeyCode::Escape, true);
        } else if (clickAt > 0 && Time::frameCount() == clickAt + 151) {
            SdlEvents::Key(KeyCode::Escape, false);
        } else if (clickAt > 0 && Time::frameCount() == clickAt + 250) {
            SdlEvents::Quit();
        }
    };
    testing::internal::CaptureStdout();
    const int rc = Tarn::App::RunInWindow(HallRun(), window);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, rc);
    ExpectInOrder(out, {"Closeup enter CloseUp/Ch1/Desk", "Back top Closeup(CloseUp/Ch1/Desk)",
                        "Closeup exit CloseUp/Ch1/Desk", "Back top PanoramaBackHandle", "Done."});
    EXPECT_GT(window.framesPresented(), 250);
}

// Without --panorama or --play the window plays the game from its start-up, as a player does,
// here with pushed mouse events only: a click on the pre-screen and on "New game" enters the
// chapter, a click answers the letter's choice, a drag looks round, a click opens the desk's
// close-up and one on the drawer gives the key and ends the step. The terminal gets the same
// transcript as a scripted run.
TEST_F(WindowFrontEndTest, TheWindowPlaysTheFirstStepWithTheMouse) {
    SdlWindow window;
    ASSERT_TRUE(OpenWindow(window, kWidth, kHeight)) << window.error();
    window.SetKeepPresented(false);
    std::vector<std::string> log;
    const int listener = Debug::AddListener([&log](const LogEntry& e) { log.push_back(e.message); });
    auto logged = [&log](std::string_view text) {
        for (const std::string& line : log)
            if (line.starts_with(text)) return true;
        return false;
    };
    auto home = []() -> Tarn::UI::HomeController* {
        if (!Tarn::UI::UIManager::IsAwakened() || Tarn::UI::UIManager::IsDestroyed()) return nullptr;
        Tarn::UI::OutgameUI* outgame = Tarn::UI::UIManager::I()->Outgame();
        return outgame ? outgame->Home() : nullptr;
    };
    auto shown = [](const Ref<Button>& b) { return b && b->gameObject()->activeInHierarchy(); };
    auto choiceShown = [] {
        for (Tarn::TalkChoice* choice : FindObjectsOfType<Tarn::TalkChoice>(true))
            if (choice->gameObject()->activeInHierarchy()) return true;
        return false;
    };
    auto closeup = [] {
        return Tarn::CloseUp::CloseupManager::IsDestroyed()
                   ? std::string()
                   : Tarn::CloseUp::CloseupManager::I()->focusCloseupKey();
    };
    enum class Step { PreScreen, NewGame, Choice, Look, Desk, Drawer, Saved, Done };
    Step step = Step::PreScreen;
    int releaseAt = -1, since = -1;
    Vector2 at;
    std::string missed;
    // A click: down now, up the next frame, where the player sees it.
    auto click = [&](Vector2 screen) {
        at = WindowPoint(screen);
        SdlEvents::MouseButton(at, 0, true);
        releaseAt = Time::frameCount() + 1;
    };
    auto clickObject = [&](const char* path) {
        std::optional<Vector2> p = Tarn::App::LocateOnScreen(path);
        if (!p || p->x < 0 || p->y < 0 || p->x > kWidth || p->y > kHeight) {
            missed = path;
            SdlEvents::Quit();
            return;
        }
        click(*p);
    };
    // The drag looking towards the desk: 30 frames from right to left across the middle.
    const Vector2 dragFrom(kWidth * 0.76f, kHeight * 0.5f), dragTo(kWidth * 0.5f, kHeight * 0.5f);
    int dragFrame = -1;
    window.beforeEvents = [&] {
        const int frame = Time::frameCount();
        if (Time::time() > 60.0f) SdlEvents::Quit();
        if (releaseAt == frame) {
            SdlEvents::MouseButton(at, 0, false);
            releaseAt = -1;
            return;
        }
        if (releaseAt >= 0) return;
        Tarn::UI::HomeController* h = home();
        switch (step) {
            case Step::PreScreen:
                if (h && h->Display() && shown(h->Display()->m_startBtn) && !h->IsMenuShown()) {
                    const Ref<Button>& start = h->Display()->m_startBtn;
                    click(Tarn::UI::UIElementHelper::GetScreenPosition(
                        start->transform(), start->GetComponentInParent<Canvas>()));
                    step = Step::NewGame;
                }
                break;
            case Step::NewGame:
                if (h && h->IsMenuShown() && shown(h->Display()->m_newGame)) {
                    const Ref<Button>& newGame = h->Display()->m_newGame;
                    click(Tarn::UI::UIElementHelper::GetScreenPosition(
                        newGame->transform(), newGame->GetComponentInParent<Canvas>()));
                    step = Step::Choice;
                }
                break;
            case Step::Choice:
                // Once the camera has turned to the letter (a quarter second after it shows).
                if (!choiceShown()) {
                    since = -1;
                } else if (since < 0) {
                    since = frame;
                } else if (frame == since + 15) {
                    clickObject("Panorama_Ch1_Hall/Points/Letter/Choice/Root/Option_0");
                    step = Step::Look;
                    since = -1;
                }
                break;
            case Step::Look:
                if (dragFrame < 0 && !choiceShown() &&
                    Tarn::Flag::FlagManager::I()->IsTrue("Flag/Ch1/AnswerA")) {
                    if (since < 0) since = frame;
                    if (frame < since + 30) break;  // the talk's end
                    dragFrame = 0;
                    SdlEvents::MouseButton(WindowPoint(dragFrom), 0, true);
                } else if (dragFrame >= 0 && dragFrame < 30) {
                    ++dragFrame;
                    SdlEvents::MouseMotion(WindowPoint(Vector2::Lerp(dragFrom, dragTo, dragFrame / 30.0f)));
                } else if (dragFrame == 30) {
                    ++dragFrame;
                    SdlEvents::MouseButton(WindowPoint(dragTo), 0, false);
                    since = frame;
                } else if (dragFrame > 30 && frame == since + 30) {
                    clickObject("Panorama_Ch1_Hall/Desk");
                    step = Step::Desk;
                }
                break;
            case Step::Desk:
                if (closeup() == "CloseUp/Ch1/Desk") {
                    since = frame;
                    step = Step::Drawer;
                }
                break;
            case Step::Drawer:
                // The close-up's camera has come to rest.
                if (frame == since + 60) {
                    clickObject("Panorama_Ch1_Hall/Points/Drawer");
                    step = Step::Saved;
                }
                break;
            case Step::Saved:
                if (logged("[Save] record 10201")) {
                    since = frame;
                    step = Step::Done;
                }
                break;
            case Step::Done:
                if (frame == since + 30) SdlEvents::Quit();
                break;
        }
    };
    Tarn::App::Options options;
    options.content = std::string(TARN_SOURCE_DIR) + "/content/demo";
    TarnTest::TempFolder data;
    FileSystem::SetPersistentDataPath(data.Path());  // the new game saves
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    bool heldKey = false;
    const int watch = World::Get().AddHook(FramePhase::EndOfFrame, [&heldKey] {
        heldKey = heldKey || Tarn::Items::ItemRepository::I()->HasItem("Item/Ch1/Key");
    });
    const int rc = Tarn::App::RunInWindow(options, window);
    World::Get().RemoveHook(watch);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    Debug::RemoveListener(listener);
    EXPECT_EQ(0, rc) << err;
    EXPECT_EQ("", missed) << "not seen on the screen";
    EXPECT_EQ(Step::Done, step) << err << out;
    EXPECT_TRUE(heldKey);
    std::string lines;
    for (const std::string& line : log) lines += line + "\n";
    ExpectInOrder(lines, {"[MainSceneLoader] loading _Main", "[Start-up] LoadOutgame",
                          "[Home] pre-screen: tap to start", "[Home] menu: New game",
                          "[Start-up] StartNewGame(Ch1)", "[Start-up] InitGame: entered"});
    ExpectInOrder(out, {"[Home] New game", "Choice: Option_0", "[Flow] Talk End Talk/Ch1/Intro", "Drag: yaw",
                        "Closeup enter CloseUp/Ch1/Desk", "[Flow] NP_Click End NPO/Ch1/Drawer",
                        "Item gained Item/Ch1/Key", "[Save] record 10201", "Window closed after",
                        "State: items Item/Ch1/Key"});
    EXPECT_EQ(lines.find("error:"), std::string::npos) << lines;
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}

// A tap at "@Scene/Object" lands where the player sees the object: projected by the panorama
// camera turned to the scene's start heading (15 degrees in the Hall), not by a camera facing
// straight ahead such as the UI camera.
TEST_F(WindowFrontEndTest, APointIsLocatedThroughThePanoramaCameraAtItsStartHeading) {
    Screen::SetResolution(kWidth, kHeight);
    std::optional<Vector2> located;
    Vector3 toDesk;
    float fov = 0, aspect = 0;
    // Thirty frames into the Hall (the run starts at home, after the publisher's splash).
    int hallFrames = 0;
    const int hook = World::Get().AddHook(FramePhase::EndOfFrame, [&] {
        if (!GameObject::Find("Desk") || ++hallFrames != 30) return;
        located = Tarn::App::LocateOnScreen("Panorama_Ch1_Hall/Desk");
        GameObject* desk = GameObject::Find("Desk");
        for (Camera* c : Camera::allCameras())
            if (desk && c->isActiveAndEnabled() && c->GetComponent<PhysicsRaycaster>()) {
                toDesk = desk->transform()->position() - c->transform()->position();
                fov = c->fieldOfView();
                aspect = c->aspect();
            }
    });
    Tarn::App::Options options = HallRun();
    options.seconds = 1;
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, Tarn::App::RunPanorama(options));
    testing::internal::GetCapturedStdout();
    World::Get().RemoveHook(hook);
    ASSERT_TRUE(located);
    ASSERT_GT(fov, 0);
    // The desk in the frame of a camera turned 15 degrees right, level.
    const float yaw = 15 * Mathf::Deg2Rad;
    const float x = toDesk.x * std::cos(yaw) - toDesk.z * std::sin(yaw);
    const float z = toDesk.x * std::sin(yaw) + toDesk.z * std::cos(yaw);
    const float halfHeight = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const Vector2 expected(kWidth * 0.5f * (1 + x / z / (aspect * halfHeight)),
                           kHeight * 0.5f * (1 + toDesk.y / z / halfHeight));
    EXPECT_NEAR(expected.x, located->x, 0.5f);
    EXPECT_NEAR(expected.y, located->y, 0.5f);
}

#endif  // TARN_HAVE_SDL
