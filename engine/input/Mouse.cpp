/*
 * Serves two kinds of mouse behind one interface. The base class holds no state and works through
 * Input, while AddedMouse keeps its own current, previous and queued states. AddMouse puts such
 * devices in a shared list, and NextFrame walks that list, moving each device on by at most one
 * queued state. An added device's button edges come from comparing its current state with the
 * previous one.
 */
#include "engine/input/Mouse.h"

#include <algorithm>
#include <deque>

#include "engine/input/Input.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
ButtonControl Button(int b) {
    return {Input::GetMouseButton(b), Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b)};
}

// A device of the game's own: its state changes only through the calls below.
class AddedMouse final : public Mouse {
public:
    AddedMouse(std::string layout, std::string name) : m_layout(std::move(layout)), m_name(std::move(name)) {}
    Vector2 position() const override { return m_now.position; }
    Vector2 delta() const override { return m_delta; }
    ButtonControl leftButton() const override { return Edge(0); }
    ButtonControl rightButton() const override { return Edge(1); }
    ButtonControl middleButton() const override { return Edge(2); }
    Vector2 scroll() const override { return m_now.scrollDelta; }
    const std::string& layout() const override { return m_layout; }
    const std::string& name() const override { return m_name; }
    // Queued states are moved too; otherwise a click queued before the warp would carry its old
    // position and pull the pointer back when applied.
    void WarpCursorPosition(Vector2 p) override {
        m_now.position = p;
        m_lastQueued.position = p;
        for (auto& q : m_queue) q.position = p;
    }
    void SetDelta(Vector2 d) override { m_delta = d; }
    void QueueState(const MouseState& s) override {
        m_queue.push_back(s);
        m_lastQueued = s;
    }
    // m_lastQueued only counts while something is queued; once the queue has drained, the current
    // state is the answer.
    MouseState lastQueuedState() const override { return m_queue.empty() ? m_now : m_lastQueued; }
    void Next() {
        // Copied even when nothing is queued, so a press counts as new for one update only and
        // then reads as held.
        m_last = m_now;
        if (!m_queue.empty()) {
            m_now = m_queue.front();
            m_queue.pop_front();
        }
    }

private:
    ButtonControl Edge(int b) const {
        bool now = m_now.buttons[b], before = m_last.buttons[b];
        return {now, now && !before, !now && before};
    }
    std::string m_layout, m_name;
    MouseState m_now, m_last, m_lastQueued;
    std::deque<MouseState> m_queue;
    Vector2 m_delta;
};

std::vector<std::shared_ptr<Mouse>>& Devices() {
    static std::vector<std::shared_ptr<Mouse>> devices;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { devices.clear(); });
    return devices;
}
}  // namespace

Vector2 Mouse::position() const {
    Vector3 p = Input::mousePosition();
    return {p.x, p.y};
}
Vector2 Mouse::delta() const {
    return Input::mouseDelta();
}
ButtonControl Mouse::leftButton() const {
    return Button(0);
}
ButtonControl Mouse::rightButton() const {
    return Button(1);
}
ButtonControl Mouse::middleButton() const {
    return Button(2);
}
Vector2 Mouse::scroll() const {
    return Input::mouseScrollDelta();
}
const std::string& Mouse::layout() const {
    static const std::string kLayout = "Mouse";
    return kLayout;
}
const std::string& Mouse::name() const {
    return layout();
}
void Mouse::WarpCursorPosition(Vector2 position) {
    Input::WarpMousePosition(position);
}
void Mouse::SetDelta(Vector2) {}
void Mouse::QueueState(const MouseState& state) {
    Input::PushMouseState(state);
}
MouseState Mouse::lastQueuedState() const {
    return Input::lastQueuedMouseState();
}

Mouse* Mouse::current() {
    static Mouse hardware;
    return Input::mousePresent() ? &hardware : nullptr;
}

std::shared_ptr<Mouse> Mouse::AddMouse(std::string_view layout) {
    Input::EnsureHooked();
    auto& devices = Devices();
    // The first device of a layout takes the plain name and a second one gets a number:
    // "VirtualMouse", then "VirtualMouse1".
    size_t same =
        std::count_if(devices.begin(), devices.end(), [&](const auto& d) { return d->layout() == layout; });
    std::string name(layout);
    if (same > 0) name += std::to_string(same);
    auto device = std::make_shared<AddedMouse>(std::string(layout), name);
    devices.push_back(device);
    return device;
}

void Mouse::RemoveDevice(const std::shared_ptr<Mouse>& device) {
    // Drops only the list's reference: a caller still holding the pointer keeps the object, but
    // its queue no longer advances.
    std::erase(Devices(), device);
}

bool Mouse::IsAdded(const Mouse* device) {
    // Compares addresses without following the given pointer, so null or a removed device simply
    // gives false.
    for (const auto& d : Devices())
        if (d.get() == device) return true;
    return false;
}

const std::vector<std::shared_ptr<Mouse>>& Mouse::addedDevices() {
    return Devices();
}

void Mouse::NextFrame() {
    // The cast holds because AddMouse, the one place that fills this list, creates only AddedMouse
    // objects.
    for (const auto& d : Devices()) static_cast<AddedMouse&>(*d).Next();
}

}  // namespace Engine
