#include "engine/gui/GUI.h"

#include <algorithm>

#include "engine/loop/World.h"

namespace Engine {

namespace {
struct GUIState {
    std::vector<Action> drawers;
    std::vector<GUILabel> building;
    std::vector<GUILabel> labels;
    bool hooked = false;
};
GUIState& S() {
    static GUIState s;
    return s;
}
}  // namespace

void GUI::Label(Rect rect, std::string_view text, int fontSize, Color color) {
    S().building.push_back({rect, std::string(text), fontSize, color});
}

void GUI::AddDrawer(const Action& drawer) {
    GUIState& s = S();
    s.drawers.push_back(drawer);
    if (!s.hooked) {
        s.hooked = true;
        World::Get().AddHook(FramePhase::Render, [] { GUI::RunPass(); });
    }
}

void GUI::RemoveDrawer(const Action& drawer) {
    auto& d = S().drawers;
    if (auto it = std::find(d.begin(), d.end(), drawer); it != d.end()) d.erase(it);
}

size_t GUI::DrawerCount() {
    return S().drawers.size();
}

const std::vector<GUILabel>& GUI::Labels() {
    return S().labels;
}

void GUI::RunPass() {
    GUIState& s = S();
    const auto drawers = s.drawers;  // a drawer may register or remove others
    for (const auto& d : drawers)
        if (d.TargetAlive()) d();
    s.labels = std::move(s.building);
    s.building.clear();
}

void GUI::Reset() {
    GUIState& s = S();
    s.drawers.clear();
    s.building.clear();
    s.labels.clear();
}

}  // namespace Engine
