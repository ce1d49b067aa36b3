#include "engine/gui/GUI.h"

#include <algorithm>
#include <optional>

#include "engine/events/ListenerList.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct GUIState {
    ListenerList<> drawers;
    std::vector<GUILabel> building;
    std::vector<GUILabel> labels;
    std::vector<GUIControl> buildingControls;
    std::vector<GUIControl> controls;
    std::vector<std::string> presses;
    std::optional<std::string> typed;
    bool hooked = false;
};
GUIState& S() {
    static GUIState s;
    // The world's reset drops the render hook too, so the next drawer must hook again.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        GUI::Reset();
        s.hooked = false;
    });
    return s;
}
}  // namespace

void GUI::Label(Rect rect, std::string_view text, int fontSize, Color color) {
    S().building.push_back({rect, std::string(text), fontSize, color});
}

std::string GUI::TextField(Rect rect, std::string_view text) {
    GUIState& s = S();
    std::string value(text);
    const bool first =
        std::none_of(s.buildingControls.begin(), s.buildingControls.end(),
                     [](const GUIControl& c) { return c.kind == GUIControl::Kind::TextField; });
    if (first && s.typed) {
        value = *s.typed;
        s.typed.reset();
    }
    s.buildingControls.push_back({GUIControl::Kind::TextField, rect, value});
    return value;
}

bool GUI::Button(Rect rect, std::string_view label) {
    GUIState& s = S();
    s.buildingControls.push_back({GUIControl::Kind::Button, rect, std::string(label)});
    auto it = std::find(s.presses.begin(), s.presses.end(), label);
    if (it == s.presses.end()) return false;
    s.presses.erase(it);
    return true;
}

void GUI::Type(std::string_view text) {
    S().typed = std::string(text);
}

void GUI::Press(std::string_view label) {
    S().presses.emplace_back(label);
}

const std::vector<GUIControl>& GUI::Controls() {
    return S().controls;
}

void GUI::AddDrawer(const Action& drawer) {
    GUIState& s = S();
    s.drawers.Add(drawer);
    if (!s.hooked) {
        s.hooked = true;
        World::Get().AddHook(FramePhase::Render, [] { GUI::RunPass(); });
    }
}

void GUI::RemoveDrawer(const Action& drawer) {
    S().drawers.Remove(drawer);
}

size_t GUI::DrawerCount() {
    return S().drawers.Count();
}

const std::vector<GUILabel>& GUI::Labels() {
    return S().labels;
}

void GUI::RunPass() {
    GUIState& s = S();
    s.drawers.Invoke();
    // A press or typed text is for one pass only, whether a control took it or not.
    s.presses.clear();
    s.typed.reset();
    std::swap(s.labels, s.building);  // both keep their capacity
    s.building.clear();
    std::swap(s.controls, s.buildingControls);
    s.buildingControls.clear();
}

void GUI::Reset() {
    GUIState& s = S();
    s.drawers.Clear();
    s.building.clear();
    s.labels.clear();
    s.buildingControls.clear();
    s.controls.clear();
    s.presses.clear();
    s.typed.reset();
}

}  // namespace Engine
