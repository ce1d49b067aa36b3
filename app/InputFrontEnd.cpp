#include "app/InputFrontEnd.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/BookPrinter.h"
#include "app/BootRun.h"
#include "app/ChapterPrinter.h"
#include "app/DebugPrinter.h"
#include "app/FrameShots.h"
#include "app/ItemPrinter.h"
#include "app/PrintedLines.h"
#include "app/RunSetup.h"
#include "app/SummaryPrinter.h"
#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/Mouse.h"
#include "engine/loop/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/events/PhysicsRaycaster.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/DomainEvents/InputDragEvent.h"
#include "game/Input/DomainEvents/InputMotionEvent.h"
#include "game/Input/DomainEvents/InputZoomEvent.h"
#include "game/Input/FX/InputFXManager.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadReceiverCollector.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/Gamepad/VirtualMouseController.h"
#include "game/Input/IClickable.h"
#include "game/Input/InputAction/InputActions.h"
#include "game/Input/InputManager.h"
#include "game/Settings/StartupSettings.h"
#include "game/UI/CommonUI.h"
#include "game/UI/MaskHandler.h"
#include "game/UI/Outgame/OutgameUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "game/Utilities/UpdateManager.h"
#include "game/View/View.h"
#include "game/View/ViewManager.h"

namespace Tarn::App {

namespace {

using Tarn::Utilities::DomainEvents;
namespace Inputs = Tarn::Inputs;

std::string PathOf(const Engine::GameObject* go) {
    std::string path = go->name();
    for (const Engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

std::string LockText(Inputs::LockType lock) {
    using LT = Inputs::LockType;
    if (lock == LT::None) return "None (0)";
    if (lock == LT::All) return "All (-1)";
    std::string names;
    const std::pair<LT, const char*> bits[] = {{LT::Click, "Click"},
                                               {LT::Drag, "Drag"},
                                               {LT::Zoom, "Zoom"},
                                               {LT::Motion, "Motion"},
                                               {LT::Photography, "Photography"}};
    for (const auto& [bit, name] : bits)
        if ((lock & bit) == bit) names += (names.empty() ? "" : " | ") + std::string(name);
    return Engine::Format("{0} ({1})", names, static_cast<int>(lock));
}

// The camera a tap on the object goes through. A collider is reached by the physics raycasters,
// so only cameras carrying one that sees its layer count; among them (or, for anything else,
// among the cameras whose culling mask has its layer) the highest depth wins. The UI camera
// stands highest and renders every layer, so a point projected with it would miss the collider.
Engine::Camera* TapCamera(const Engine::GameObject* target) {
    const bool physical = target->GetComponent<Engine::Collider>() != nullptr;
    Engine::Camera* best = nullptr;
    for (Engine::Camera* c : Engine::Camera::allCameras()) {
        if (!c->isActiveAndEnabled() || !Engine::LayerMask::Contains(c->cullingMask(), target->layer()))
            continue;
        if (physical) {
            auto* caster = c->gameObject()->GetComponent<Engine::PhysicsRaycaster>();
            if (!caster || !caster->isActiveAndEnabled() ||
                !Engine::LayerMask::Contains(caster->finalEventMask(), target->layer()))
                continue;
        }
        if (!best || c->depth() > best->depth()) best = c;
    }
    return best;
}

// The centre of a UI rectangle on a screen-space canvas, where a pointer presses it: an overlay
// canvas lies on the screen's pixels, a camera canvas is seen through its camera. None for
// anything else (world-space canvases and scene objects go through TapCamera).
std::optional<Engine::Vector2> ScreenSpaceUIPoint(const Engine::GameObject* target) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(target->transform());
    const auto* canvas = target->GetComponentInParent<Engine::Canvas>();
    const Engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!rect || !root || root->renderMode() == Engine::RenderMode::WorldSpace) return std::nullopt;
    const auto corners = rect->GetWorldCorners();
    const Engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return Engine::RectTransformUtility::WorldToScreenPoint(root->IsOverlay() ? nullptr : root->worldCamera(),
                                                            centre);
}

// The screen point where the object at "Scene/Object/Path" is seen by the camera a tap on it
// goes through; none when it is behind that camera.
std::optional<Engine::Vector2> Locate(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view sceneName = path.substr(0, slash);
    std::string_view rest = path.substr(slash + 1);
    const size_t next = rest.find('/');
    std::string_view rootName = rest.substr(0, next);
    // The objects kept across scene loads (the managers, the UI) have left their scene; they are
    // named under "DontDestroyOnLoad", as the engine's editor lists them.
    std::vector<Engine::GameObject*> roots;
    if (sceneName == "DontDestroyOnLoad") {
        Engine::GameObject* root = Engine::GameObject::Find(rootName);
        if (root && !root->transform()->parent()) roots.push_back(root);
    } else {
        Engine::Scene scene = Engine::SceneManager::GetSceneByName(sceneName);
        if (!scene.IsValid()) return std::nullopt;
        roots = scene.GetRootGameObjects();
    }
    Engine::GameObject* found = nullptr;
    for (Engine::GameObject* root : roots) {
        if (root->name() != rootName) continue;
        if (next == std::string_view::npos) {
            found = root;
        } else if (Engine::Transform* t = root->transform()->Find(rest.substr(next + 1))) {
            found = t->gameObject();
        }
        if (found) break;
    }
    if (!found || !found->activeInHierarchy()) return std::nullopt;
    if (auto point = ScreenSpaceUIPoint(found)) return point;
    Engine::Camera* camera = TapCamera(found);
    if (!camera) return std::nullopt;
    Engine::Vector3 p = camera->WorldToScreenPoint(found->transform()->position());
    if (p.z <= 0) return std::nullopt;
    return Engine::Vector2(p.x, p.y);
}

// Prints the input that reached the game, and keeps the lines for the script's `until`.
class Printer {
public:
    Engine::Lifetime life;
    const Engine::Lifetime& GetLifetime() const { return life; }

    Printer() {
        // The back key's requests report their outcome in the log, after recording it.
        m_logListener = Engine::Debug::AddListener([this](const Engine::LogEntry& e) {
            if (e.message.rfind("[BackManager] Escape", 0) != 0 || Inputs::BackManager::IsDestroyed()) return;
            const std::string& outcome = Inputs::BackManager::I()->lastBackOutcome();
            Print("Back key: " +
                  (outcome == "back" ? std::string("the top went back") : "fallback " + outcome));
        });
        DomainEvents::Register<&Printer::OnClick>(this);
        DomainEvents::Register<&Printer::OnDrag>(this);
        DomainEvents::Register<&Printer::OnDragEnd>(this);
        DomainEvents::Register<&Printer::OnZoom>(this);
        DomainEvents::Register<&Printer::OnZoomEnd>(this);
        DomainEvents::Register<&Printer::OnMotion>(this);
    }
    ~Printer() {
        Engine::Debug::RemoveListener(m_logListener);
        DomainEvents::Unregister<&Printer::OnClick>(this);
        DomainEvents::Unregister<&Printer::OnDrag>(this);
        DomainEvents::Unregister<&Printer::OnDragEnd>(this);
        DomainEvents::Unregister<&Printer::OnZoom>(this);
        DomainEvents::Unregister<&Printer::OnZoomEnd>(this);
        DomainEvents::Unregister<&Printer::OnMotion>(this);
    }

    void Print(const std::string& line) {
        if (line.rfind("Motion ", 0) != 0) FlushMotion();
        if (line.rfind("Zoom: ", 0) != 0) FlushZoom();
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        m_lines.Add(line);
    }
    bool Printed(std::string_view text) const { return m_lines.Contains(text); }
    // Once per frame: the text of the focused input field, when typing changed it.
    void WatchField() {
        Engine::InputField* field = Engine::InputField::Focused();
        if (!field) return;
        if (field == m_field.get() && field->text() == m_fieldText) return;
        const bool changed = field == m_field.get();
        m_field = field;
        m_fieldText = field->text();
        if (changed) Print("Field " + PathOf(field->gameObject()) + ": \"" + m_fieldText + "\"");
    }
    // Once per frame: a change of the effective lock.
    void WatchLock() {
        Inputs::InputManager* im = Inputs::InputManager::I();
        if (!im || im->LockType() == m_lock) return;
        m_lock = im->LockType();
        Print("Lock: " + LockText(m_lock));
    }
    // Once per frame: the Common root's mask (the black of a go-home), where a fade starts and
    // where it ends.
    void WatchMask() {
        UI::UIManager* ui = UI::UIManager::IsDestroyed() ? nullptr : UI::UIManager::I();
        UI::CommonUI* common = ui ? ui->CommonUI() : nullptr;
        UI::MaskHandler* mask = common ? common->Mask.get() : nullptr;
        const float alpha = mask && mask->IsActive() ? mask->Alpha() : 0;
        if (alpha != m_maskAlpha) {
            // A turn (up to black, then cleared at once) ends one fade and starts the next.
            const int direction = alpha > m_maskAlpha ? 1 : -1;
            if (m_maskFading && direction != m_maskDirection) {
                Print(Engine::Format("Mask Common: {0:F2}", m_maskAlpha));
                m_maskFading = false;
            }
            if (!m_maskFading) Print(Engine::Format("Mask Common: fading from {0:F2}", m_maskAlpha));
            m_maskFading = true;
            m_maskDirection = direction;
            m_maskAlpha = alpha;
        } else if (m_maskFading) {
            Print(Engine::Format("Mask Common: {0:F2}", alpha));
            m_maskFading = false;
        }
    }
    // Once per frame: the pointer and device in use, the virtual pointer where it comes to rest,
    // the back stack's top, the gamepad receivers and hint keys, and each d-pad press.
    void WatchGamepad() {
        Inputs::InputManager* im = Inputs::InputManager::I();
        if (!im) return;
        Engine::Mouse* mouse = im->ActiveMouse();
        if (mouse != m_mouse || im->inputDevice() != m_device) {
            m_mouse = mouse;
            m_device = im->inputDevice();
            Print(Engine::Format("Active mouse: {0}, input device {1}",
                                 mouse ? mouse->name() : std::string("none"),
                                 m_device == Inputs::InputDevice::Gamepad ? "Gamepad" : "Mouse"));
        }
        Inputs::GamepadHandler* pad = im->gamepadHandler();
        Inputs::VirtualMouseController* vm = pad ? pad->virtualMouseHandler() : nullptr;
        if (Engine::Mouse* pointer = vm ? vm->virtualMouse() : nullptr) {
            const Engine::Vector2 p = pointer->position();
            if (p == m_pointerLastFrame && p != m_pointerPrinted) {
                m_pointerPrinted = p;
                Print(Engine::Format("Virtual pointer at ({0:F0}, {1:F0})", p.x, p.y));
            }
            m_pointerLastFrame = p;
        }
        if (!Inputs::BackManager::IsDestroyed()) {
            Inputs::IBackTarget* top = Inputs::BackManager::I()->Peek();
            const std::string name = top ? top->ToString() : "empty";
            if (name != m_backTop) {
                m_backTop = name;
                Print("Back stack top: " + name);
            }
        }
        Inputs::GamepadReceiverCollector* collector = pad ? pad->recieverCollector() : nullptr;
        if (collector) {
            std::string receivers;
            // Through the handles: a receiver may be destroyed before the collector's next update.
            for (const auto& handle : collector->recieverRefs()) {
                Inputs::IGamepadInputReciever* r = handle.get();
                if (!r) continue;
                const std::vector<std::string>* names = Engine::TypeNameChains::Of(*r);
                receivers +=
                    (receivers.empty() ? "" : ", ") + (names && !names->empty() ? names->front() : "?");
            }
            if (receivers != m_receivers) {
                m_receivers = receivers;
                Print("Gamepad receivers: " + (receivers.empty() ? std::string("none") : receivers));
            }
            if (!m_hintKeysPrinted || collector->overlayKeys() != m_hintKeys) {
                m_hintKeysPrinted = true;
                m_hintKeys = collector->overlayKeys();
                std::string keys;
                for (const std::string& k : m_hintKeys) keys += (keys.empty() ? "" : ", ") + k;
                Print("Hint keys: " + (keys.empty() ? std::string("none") : keys));
            }
        }
        if (pad && pad->IsInitialized()) {
            auto& dpad = im->inputActions().DPad();
            if (dpad.wasPressedThisFrame()) {
                const Engine::Vector2 v = dpad.value();
                Print(Engine::Format("D-pad ({0:F0}, {1:F0}) to {2}", v.x, v.y,
                                     m_receivers.empty() ? std::string("no receiver") : m_receivers));
            }
        }
    }
    void FlushZoom() {
        if (m_zoomSteps == 0) return;
        const int steps = m_zoomSteps;
        m_zoomSteps = 0;
        Print(Engine::Format("Zoom: {0} steps, {1:F3} in all", steps, m_zoomSum));
        m_zoomSum = 0;
    }
    void FlushMotion() {
        if (m_motionFrames == 0) return;
        const int frames = m_motionFrames;
        m_motionFrames = 0;
        Print(Engine::Format("Motion ({0:F2}, {1:F2}) degrees per frame, {2} frames", m_motion.x, m_motion.y,
                             frames));
    }

private:
    static Inputs::FX::InputFXManager* Effects() {
        Inputs::InputManager* im = Inputs::InputManager::I();
        return im ? im->inputFXManager() : nullptr;
    }
    static std::string EffectText() {
        Inputs::FX::InputFXManager* fx = Effects();
        Inputs::FX::InputFX* played = fx ? fx->LastPlayed() : nullptr;
        return played ? "effect " + played->gameObject()->name() : "no effect";
    }

    // The manager has handled each event before these run (it registered first).
    void OnClick(const Inputs::ClickEvent& e) {
        Inputs::InputManager* im = Inputs::InputManager::I();
        if (!im || !e.Touch) return;
        const Engine::Vector2 p = e.Touch->position;
        if (im->IsLock(Inputs::LockType::Click)) {
            // The lock holds back the world, not the UI on top of it.
            const Engine::GameObject* ui = ScreenSpaceUIHit(p);
            Print(ui ? Engine::Format("Tap ({0:F0}, {1:F0}): {2}, the world locked", p.x, p.y, PathOf(ui))
                     : Engine::Format("Tap ({0:F0}, {1:F0}): locked", p.x, p.y));
            return;
        }
        const Engine::GameObject* hit =
            im->raycastHandler().lastPointerData().pointerCurrentRaycast.gameObject.get();
        std::string what = hit ? PathOf(hit) : "nothing";
        if (hit)
            if (auto* clicked = dynamic_cast<Engine::Component*>(
                    Inputs::InputManager::FindClickable(const_cast<Engine::GameObject*>(hit))))
                what += ", clicked " + PathOf(clicked->gameObject());
        Print(Engine::Format("Tap ({0:F0}, {1:F0}): {2}, {3}", p.x, p.y, what, EffectText()));
    }
    // The first thing the event system finds at the point, when it is UI on a screen-space
    // canvas (what a press there reaches before the world).
    const Engine::GameObject* ScreenSpaceUIHit(Engine::Vector2 point) {
        Engine::EventSystem* events = Engine::EventSystem::current();
        if (!events) return nullptr;
        Engine::PointerEventData data;
        data.position = point;
        m_hits.clear();
        events->RaycastAll(data, m_hits);
        if (m_hits.empty() || !dynamic_cast<Engine::GraphicRaycaster*>(m_hits.front().module.get()))
            return nullptr;
        const Engine::GameObject* hit = m_hits.front().gameObject.get();
        return hit && ScreenSpaceUIPoint(hit) ? hit : nullptr;
    }
    void OnDrag(const Inputs::InputDragEvent& e) {
        m_dragSum += e.rotationDelta;
        ++m_dragMoves;
    }
    void OnDragEnd(const std::shared_ptr<Inputs::DragEndEvent>& e) {
        const bool moved = m_dragMoves > 0 || e->dragDelta > 0;
        if (m_dragMoves > 0)
            Print(Engine::Format("Drag: yaw {0:F2}, pitch {1:F2} degrees in {2} moves", m_dragSum.x,
                                 m_dragSum.y, m_dragMoves));
        if (moved) {
            const bool effect = e->dragDelta > Inputs::InputManager::setting().MaximumTapDistance;
            Print(Engine::Format("Drag end: {0:F0} px², {1}", e->dragDelta,
                                 effect ? EffectText() : "no effect"));
        }
        m_dragSum = Engine::Vector3::zero();
        m_dragMoves = 0;
    }
    void OnZoom(const Inputs::InputZoomEvent& e) {
        FlushMotion();
        m_zoomSum += e.zoomDelta;
        ++m_zoomSteps;
    }
    void OnZoomEnd(const std::shared_ptr<Inputs::ZoomEndEvent>&) {
        FlushZoom();
        Print("Zoom end");
    }
    void OnMotion(const Inputs::InputMotionEvent& e) {
        const Engine::Vector3 d = e.motionDelta;
        if (m_motionFrames > 0 && d == m_motion) {
            ++m_motionFrames;
            return;
        }
        FlushMotion();
        if (d == Engine::Vector3::zero()) return;  // a device at rest
        m_motion = d;
        m_motionFrames = 1;
    }

    PrintedLines m_lines;
    std::vector<Engine::RaycastResult> m_hits;
    float m_maskAlpha = 0;
    bool m_maskFading = false;
    int m_maskDirection = 0;
    int m_logListener = 0;
    Engine::Mouse* m_mouse = nullptr;
    Inputs::InputDevice m_device = Inputs::InputDevice::Mouse;
    Engine::Vector2 m_pointerLastFrame, m_pointerPrinted;
    Engine::Ref<Engine::InputField> m_field;
    std::string m_fieldText;
    // Start unlike any state, so the first frame prints where the gamepad side stands.
    std::string m_backTop = "empty", m_receivers = "?";
    bool m_hintKeysPrinted = false;
    std::vector<std::string> m_hintKeys;
    Inputs::LockType m_lock = Inputs::LockType::None;
    Engine::Vector3 m_dragSum;
    int m_dragMoves = 0;
    Engine::Vector3 m_motion;
    int m_motionFrames = 0;
    float m_zoomSum = 0;
    int m_zoomSteps = 0;
};

// The active view and the pose of its camera: yaw and pitch in degrees, pitch signed (up is negative,
// as the camera's x angle runs).
void PrintView(Printer& printer, Tarn::ViewManager* views) {
    Tarn::View* active = views ? views->activeView() : nullptr;
    if (!active) {
        printer.Print("View: none");
        return;
    }
    printer.Print("View: " + active->ToString());
    Engine::Camera* cam = active->camera();
    if (!cam) return;
    const Engine::Vector3 e = cam->transform()->rotation().eulerAngles();
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    printer.Print(Engine::Format("Camera: yaw {0:F1}, pitch {1:F1}, field of view {2:F1}", e.y, pitch,
                                 cam->fieldOfView()));
}

}  // namespace

struct Transcript::Parts {
    Printer printer;
    ChapterPrinter chapter{[this](const std::string& line) { Timed(line); }};
    ItemPrinter items{[this](const std::string& line) { Timed(line); }};
    DebugPrinter debug{[this](const std::string& line) { Timed(line); }};
    BookPrinter books{[this](const std::string& line) { Timed(line); }};
    int viewLog = -1;

    void Timed(const std::string& line) {
        printer.Print(Engine::Format("[{0:F2}] {1}", Engine::Time::time(), line));
    }
};

Transcript::Transcript() : m_parts(std::make_unique<Parts>()) {
    // The view and transition lines of the log go to the player's output too, and the puzzles'
    // moves and results: the paper puzzles, the mini-games, the camp and keeper puzzles, the
    // albums and the books, the sketchbook.
    m_parts->viewLog = Engine::Debug::AddListener([parts = m_parts.get()](const Engine::LogEntry& e) {
        // clang-format off
        static constexpr std::string_view kTags[] = {
            "[View] ", "[TransitionKeyHandler] ",
            "[Jigsaw] ", "[Letter] ",
            "[Hanoi] ", "[Necklace] ", "[Clock] ", "[Radio] ",
            "[Astrolabe] ", "[Hammock] ", "[BBQ] ", "[Compass] ",
            "[Map] ", "[Coat] ", "find pointer ", "[MusicBox] ", "[OrderDish] ",
            "[Flyer] ", "[StarrySky] ", "[WallPaper] ", "[ToyHouse] ",
            "[Album] ", "[StoryBook] ", "[BirthdayCard] ", "[BookController] ",
            "[Sketchbook] "};
        // clang-format on
        for (std::string_view tag : kTags)
            if (e.message.starts_with(tag)) {
                parts->printer.Print(e.message);
                break;
            }
    });
}

Transcript::~Transcript() {
    Finish();
}

void Transcript::Print(const std::string& line) {
    m_parts->printer.Print(line);
}

bool Transcript::Printed(std::string_view text) const {
    return m_parts->printer.Printed(text);
}

void Transcript::Watch() {
    m_parts->printer.WatchLock();
    m_parts->printer.WatchField();
    m_parts->printer.WatchGamepad();
    m_parts->printer.WatchMask();
    m_parts->chapter.Watch();
    m_parts->items.Watch();
    m_parts->debug.Watch();
    m_parts->books.Watch();
}

void Transcript::Finish() {
    m_parts->printer.FlushMotion();
    m_parts->printer.FlushZoom();
    if (m_parts->viewLog >= 0) Engine::Debug::RemoveListener(m_parts->viewLog);
    m_parts->viewLog = -1;
}

void Transcript::AttachPhotography(Engine::InputScript& script) {
    m_parts->chapter.AttachPhotography(script);
}

void Transcript::PrintEnd() {
    PrintView(m_parts->printer, Tarn::ViewManager::I());
    m_parts->chapter.PrintState();
    PrintSummary();
}

void Transcript::PrintSummary() {
    App::PrintSummary([this](const std::string& line) { Print(line); });
}

namespace {

int Play(Engine::InputScript& s, const Options& run, const std::string& scriptPath,
         const std::function<void(std::string_view)>& atShot) {
    auto* script = &s;
    auto& world = Engine::World::Get();
    // The publisher's shell shows its splash and hands over to the game, whose start-up sets the
    // input manager, the views and the home screen up; the script plays from there.
    Transcript transcript;
    if (!StartShell(run.content)) return 1;
    auto started = [] {
        UI::OutgameUI* outgame = UI::UIManager::IsAwakened() ? UI::UIManager::I()->Outgame() : nullptr;
        return outgame && outgame->Home();
    };
    for (float t = 0; !started() && t < kShellToHomeSeconds && !Engine::Application::quitRequested();
         t += run.frameTime)
        world.Tick(run.frameTime);  // the transcript's log lines only: its watches would make the
                                    // game's singletons before _Main does
    if (Engine::Application::quitRequested()) {
        transcript.Finish();
        transcript.Print(Engine::Format("Quit: the run ends after {0} frames, exit code {1}.", 0,
                                        Engine::Application::exitCode()));
        return Engine::Application::exitCode();
    }
    Inputs::InputManager* input = started() ? Inputs::InputManager::I() : nullptr;
    if (!input) {
        std::fprintf(stderr, "tarn: the start-up did not reach the home screen\n");
        return 1;
    }
    if (run.motion) input->Init(true);

    transcript.Print(Engine::Format("Playing {0} ({1} commands), motion {2}", scriptPath,
                                    script->Commands().size(), input->IsMotionEnabled() ? "on" : "off"));
    script->frameTime = run.frameTime;
    script->Locate = Locate;
    script->Printed = [&transcript](std::string_view text) { return transcript.Printed(text); };
    transcript.AttachPhotography(*script);
    // With a frames folder the script's `shot` lines and taps are kept there.
    std::optional<FrameShots> shots;
    if (!run.framesDir.empty()) {
        shots.emplace(run.framesDir);
        script->Tapped = [&shots](Engine::Vector2 p, std::string_view target, int line) {
            shots->Tapped(p, target, line);
        };
    }
    if (shots || atShot)
        script->Shot = [&shots, &atShot](std::string_view name) {
            if (shots) shots->Shot(name);
            if (atShot) atShot(name);
        };
    // The game asked to quit (the menu's Exit), or --frames ends the run: it ends there, the rest
    // of the script unplayed, as the application would close.
    auto quit = [&] {
        transcript.Finish();
        transcript.Print(Engine::Format("Quit: the run ends after {0} frames, exit code {1}.",
                                        script->FrameCount(), Engine::Application::exitCode()));
        transcript.PrintSummary();
        return Engine::Application::exitCode();
    };
    if (Engine::Application::quitRequested()) return quit();
    while (true) {
        script->Step();
        if (script->Done()) break;
        world.Tick(run.frameTime);
        transcript.Watch();
        if (Engine::Application::quitRequested()) return quit();
    }
    transcript.Finish();
    if (script->Failed()) {
        std::fprintf(stderr, "tarn: %s: %s\n", scriptPath.c_str(), script->Error().c_str());
        return 1;
    }
    transcript.Print(Engine::Format("Script done after {0} frames.", script->FrameCount()));
    transcript.PrintEnd();
    if (!run.snapshot.empty()) {
        if (!Engine::ScreenCapture::CaptureScreenshot(run.snapshot.string())) {
            std::fprintf(stderr, "tarn: cannot write the snapshot %s\n", run.snapshot.string().c_str());
            return 1;
        }
        transcript.Print("Snapshot: " + run.snapshot.string());
    }
    return 0;
}

}  // namespace

std::optional<Engine::Vector2> LocateOnScreen(std::string_view path) {
    return Locate(path);
}

int RunInputScript(const Options& run) {
    return RunInputScriptThen(run, nullptr);
}

int RunInputScriptThen(const Options& run, const std::function<void(std::string_view)>& atShot) {
    const std::string scriptPath = run.script.string();
    std::string error;
    std::optional<Engine::InputScript> script = Engine::InputScript::Load(scriptPath, &error);
    if (!script) {
        std::fprintf(stderr, "tarn: %s\n", error.c_str());
        return 2;
    }
    if (!PrepareRun(run.content)) return 1;
    auto& world = Engine::World::Get();
    FrameLimit limit(run);
    // A window's frame (no frame time given) is one step of the game's frame rate, which the
    // settings just loaded name.
    Options stepped = run;
    stepped.frameTime = FrameStep(run);
    const int rc = Play(*script, stepped, scriptPath, atShot);
    world.Shutdown();
    return rc;
}

}  // namespace Tarn::App
