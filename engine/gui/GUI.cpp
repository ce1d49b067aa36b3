#include "engine/gui/GUI.h"

#include <algorithm>

#include "engine/events/ListenerList.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {
struct GUIState {
    ListenerList<> drawers;
    std::vector<GUILabel> building;
    std::vector<GUILabel> labels;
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
    std::swap(s.labels, s.building);  // both keep their capacity
    s.building.clear();
}

void GUI::Reset() {
    GUIState& s = S();
    s.drawers.Clear();
    s.building.clear();
    s.labels.clear();
}

}  // namespace Engine
