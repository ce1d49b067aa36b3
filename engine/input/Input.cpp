/*
 * Turns injected touches and mouse states into the picture of the frame that the polls read.
 * Injections go into queues in one shared state, and the first of them hooks NextFrame into the
 * world's input phase. NextFrame plays the queues into the current touches and mouse, then updates
 * the other devices and last the actions. The key polls keep nothing here and ask the keyboard.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputAction.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/math/IndexOutOfRangeException.h"

namespace Engine {

namespace {
enum class TouchStep { Begin, Move, End, Cancel };
struct QueuedTouch {
    TouchStep step;
    bool hasPosition;
    Vector2 position;
};

// One finger's injected steps, oldest first. A finger's queue stays once made and keeps its
// storage when drained, so a finger moved every frame queues without allocating.
struct FingerQueue {
    // head is the next step to play; played steps stay in the vector until the queue is drained
    // and used again.
    std::vector<QueuedTouch> steps;
    size_t head = 0;
    bool empty() const { return head == steps.size(); }
};

struct InputState {
    std::vector<Touch> touches;
    std::map<int, FingerQueue> touchQueue;
    std::deque<MouseState> mouseQueue;
    MouseState mouse;
    MouseState lastMouse;  // state of the previous frame, for button down and up
    // The newest injected state, played or not. SetMousePosition and SetMouseButton build on it.
    MouseState lastQueued;
    Vector2 mouseDelta;
    bool mousePresent = false;
    bool hooked = false;
};

InputState& State() {
    static InputState s;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { s = InputState(); });
    return s;
}

// Queued input is applied at the start of each frame from the first injection on.
void Hook() {
    Input::EnsureHooked();
}
}  // namespace

void Input::EnsureHooked() {
    InputState& s = State();
    if (s.hooked) return;
    s.hooked = true;
    World::Get().AddHook(FramePhase::Input, [] { Input::NextFrame(); });
}

namespace {

void Queue(int fingerId, TouchStep step, bool hasPosition, Vector2 position) {
    Hook();
    FingerQueue& queue = State().touchQueue[fingerId];
    // The rewind waits until all steps are played, as clearing earlier would drop waiting ones.
    if (queue.empty()) {
        queue.steps.clear();
        queue.head = 0;
    }
    queue.steps.push_back({step, hasPosition, position});
}

// The pointer goes stale once touches grows or is erased from, so don't keep it past either.
Touch* Find(int fingerId) {
    for (auto& t : State().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool ValidButton(int b) {
    return b >= 0 && b < 3;
}
}  // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    if (index < 0 || index >= static_cast<int>(t.size()))
        throw IndexOutOfRangeException("Index out of bounds: touch " + std::to_string(index));
    return t[index];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

bool Input::mousePresent() {
    return State().mousePresent;
}

Vector3 Input::mousePosition() {
    Vector2 p = State().mouse.position;
    return {p.x, p.y, 0};
}

Vector2 Input::mouseScrollDelta() {
    return State().mouse.scrollDelta;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouse.buttons[button];
}

// True for one frame per press: on the next frame lastMouse holds the button down too.
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouse.buttons[button] && !State().lastMouse.buttons[button];
}

bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && !State().mouse.buttons[button] && State().lastMouse.buttons[button];
}

Vector2 Input::mouseDelta() {
    return State().mouseDelta;
}

bool Input::GetKey(int keyCode) {
    return Keyboard::current().key(keyCode).isPressed;
}
bool Input::GetKeyDown(int keyCode) {
    return Keyboard::current().key(keyCode).wasPressedThisFrame;
}
bool Input::GetKeyUp(int keyCode) {
    return Keyboard::current().key(keyCode).wasReleasedThisFrame;
}

// The waiting states move as well, or the next one would pull the pointer back. NextFrame copies
// mouse into lastMouse first, so the jump is in both: after a warp from x = 10 to 200 the delta is
// 200 - 200 = 0.
void Input::WarpMousePosition(Vector2 position) {
    InputState& s = State();
    s.mouse.position = position;
    s.lastQueued.position = position;
    for (auto& q : s.mouseQueue) q.position = position;
}

MouseState Input::lastQueuedMouseState() {
    InputState& s = State();
    return s.mouseQueue.empty() ? s.mouse : s.lastQueued;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    Queue(fingerId, TouchStep::Begin, true, position);
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    Queue(fingerId, TouchStep::Move, true, position);
}
void Input::EndTouch(int fingerId) {
    Queue(fingerId, TouchStep::End, false, {});
}
void Input::EndTouch(int fingerId, Vector2 position) {
    Queue(fingerId, TouchStep::End, true, position);
}
void Input::CancelTouch(int fingerId) {
    Queue(fingerId, TouchStep::Cancel, false, {});
}
void Input::Tap(Vector2 position, int fingerId) {
    BeginTouch(fingerId, position);
    EndTouch(fingerId);
}

void Input::PushMouseState(const MouseState& state) {
    Hook();
    InputState& s = State();
    s.mouseQueue.push_back(state);
    s.lastQueued = state;
    s.mousePresent = true;
}

void Input::SetMousePosition(Vector2 position) {
    // Starting from the newest queued state keeps a button whose press is still waiting. Scroll is
    // a per-frame amount, so copying it would turn the wheel a second time.
    MouseState m = State().lastQueued;
    m.position = position;
    m.scrollDelta = Vector2::zero();
    PushMouseState(m);
}

void Input::SetMouseButton(int button, bool down) {
    if (!ValidButton(button)) return;
    MouseState m = State().lastQueued;
    m.buttons[button] = down;
    m.scrollDelta = Vector2::zero();
    PushMouseState(m);
}

// hooked is left set because the world keeps its hook; a second one would run NextFrame twice a
// frame.
void Input::Reset() {
    InputState& s = State();
    s.touches.clear();
    s.touchQueue.clear();
    s.mouseQueue.clear();
    s.mouse = s.lastMouse = s.lastQueued = MouseState{};
    s.mousePresent = false;
}

void Input::NextFrame() {
    InputState& s = State();
    // Finished touches go first, so an Ended or Canceled one is seen for one frame. A Tap reads
    // Began, then Ended, and is gone on the third frame.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    float dt = Time::deltaTime();
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
        t.deltaTime = dt;
    }
    for (auto& [id, queue] : s.touchQueue) {
        if (queue.empty()) continue;
        QueuedTouch q = queue.steps[queue.head++];
        // Null when the finger isn't down: a Begin then adds it, and another step is used up
        // without effect.
        Touch* t = Find(id);
        if (q.step == TouchStep::Begin) {
            if (!t) {
                s.touches.push_back(Touch{});
                t = &s.touches.back();
            }
            *t = Touch{};
            t->fingerId = id;
            t->position = t->rawPosition = q.position;
            t->deltaTime = dt;
            t->phase = TouchPhase::Began;
        } else if (t) {
            if (q.hasPosition) {
                t->deltaPosition = q.position - t->position;
                t->position = t->rawPosition = q.position;
            }
            t->phase = q.step == TouchStep::Move  ? TouchPhase::Moved
                       : q.step == TouchStep::End ? TouchPhase::Ended
                                                  : TouchPhase::Canceled;
        }
    }
    // Saved before the new state is taken, because the button edges and the delta compare the two.
    // With nothing queued, position and buttons carry over and just the scroll falls to 0.
    s.lastMouse = s.mouse;
    s.mouse.scrollDelta = Vector2::zero();
    if (!s.mouseQueue.empty()) {
        s.mouse = s.mouseQueue.front();
        s.mouseQueue.pop_front();
    }
    s.mouseDelta = s.mouse.position - s.lastMouse.position;
    Mouse::NextFrame();
    Keyboard::NextFrame();
    Gamepad::NextFrame();
    // Actions read the devices, so they come last; earlier they would see the previous frame's
    // keys and sticks.
    InputAction::UpdateAll();
}

}  // namespace Engine
