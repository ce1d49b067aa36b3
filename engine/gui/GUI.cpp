/*
 * Rebuilds an immediate-mode interface on each render pass by calling the registered drawers,
 * whose calls record labels and controls into building lists. RunPass then swaps those lists with
 * the published ones that Labels and Controls return, so readers see the last finished pass. Input
 * arrives through Press, Type, Slide and Pick, which queue it until a matching control takes it
 * during a pass; what is left is dropped when the pass ends. The control name and background tint
 * also last no longer than a pass.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/events/ListenerList.h"
#include "engine/gui/GUILayout.h"
#include "engine/gui/GUIPainter.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
struct GUIState {
    ListenerList<> drawers;
    // Filled by the pass under way, while `labels` holds the finished one; the two control lists
    // work the same way.
    std::vector<GUILabel> building;
    std::vector<GUILabel> labels;
    std::vector<GUIControl> buildingControls;
    std::vector<GUIControl> controls;
    std::vector<std::string> presses;
    std::optional<std::string> typed;
    std::vector<std::pair<std::string, float>> slides;
    std::vector<std::pair<std::string, int>> picks;
    std::string nextName;
    Color background{1, 1, 1, 1};
    // True while the render hook is installed, so that any number of drawers share a single one.
    bool hooked = false;
    bool painted = false;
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

// A control of the pass under way, with the name and tint in force; the name is used up.
GUIControl& Add(GUIControl::Kind kind, Rect rect, std::string text) {
    GUIState& s = S();
    GUIControl c;
    c.kind = kind;
    c.rect = rect;
    c.text = std::move(text);
    c.name = std::exchange(s.nextName, {});
    c.tint = s.background;
    s.buildingControls.push_back(std::move(c));
    // This reference is good only until the next control is added, since the vector may then move
    // its contents.
    return s.buildingControls.back();
}

// Call it just after Add: the last control is the one being asked about and is left out of the
// search. On an empty list `end() - 1` would be invalid. For two sliders named "a" it is true for
// the first and false for the second.
bool FirstNamed(GUIControl::Kind kind, const std::string& name) {
    const auto& built = S().buildingControls;
    return std::none_of(built.begin(), built.end() - 1,
                        [&](const GUIControl& c) { return c.kind == kind && c.name == name; });
}
}  // namespace

void GUI::Label(Rect rect, std::string_view text, int fontSize, Color color) {
    S().building.push_back({rect, std::string(text), fontSize, color, TextAnchor::UpperLeft});
}

void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
    S().building.push_back({rect, std::string(text), style.fontSize, style.color, style.alignment});
}

Vector2 GUI::CalcSize(std::string_view text, int fontSize) {
    // Zero or a negative size means the default size.
    const int size = fontSize > 0 ? fontSize : kDefaultFontSize;
    auto font = Font::Default();
    if (!font) return {0, 0};
    float widest = 0, width = 0;
    // Counting starts at one, so empty text still has the height of a line. "ab\nc" measures as
    // wide as the wider of its two lines and two line heights tall.
    int lines = 1;
    for (char32_t c : Utf8::Decode(text)) {
        if (c == U'\n') {
            widest = std::max(widest, width);
            width = 0;
            ++lines;
            continue;
        }
        CharacterInfo info;
        font->GetCharacterInfo(c, info, size);
        width += static_cast<float>(info.advance);
    }
    // The last line has no newline after it, so it is compared here.
    widest = std::max(widest, width);
    return {widest, std::ceil(font->LineHeight(size)) * static_cast<float>(lines)};
}

Color GUI::backgroundColor() {
    return S().background;
}

void GUI::SetBackgroundColor(Color color) {
    S().background = color;
}

void GUI::SetNextControlName(std::string_view name) {
    S().nextName = std::string(name);
}

float GUI::HorizontalSlider(Rect rect, float value, float min, float max) {
    GUIState& s = S();
    GUIControl& c = Add(GUIControl::Kind::Slider, rect, {});
    c.min = min;
    c.max = max;
    const std::string name = c.name;
    // Only the first slider of a name in the pass takes a queued slide; one without a name takes
    // none.
    if (!name.empty() && FirstNamed(GUIControl::Kind::Slider, name)) {
        auto it =
            std::find_if(s.slides.begin(), s.slides.end(), [&](const auto& p) { return p.first == name; });
        if (it != s.slides.end()) {
            value = it->second;
            // Used up here, so one slide moves the slider once.
            s.slides.erase(it);
        }
    }
    // The ends may come in either order, but clamp needs them sorted: a slider from 10 to 0 allows
    // 0 to 10. A value that is not finite becomes the lower end.
    const float lo = std::min(min, max), hi = std::max(min, max);
    value = std::isfinite(value) ? std::clamp(value, lo, hi) : lo;
    s.buildingControls.back().value = value;
    return value;
}

int GUI::SelectionGrid(Rect rect, int selected, const std::vector<std::string>& texts, int xCount) {
    GUIState& s = S();
    GUIControl& c = Add(GUIControl::Kind::SelectionGrid, rect, {});
    c.cells = texts;
    (void)xCount;  // the cells are recorded in order; the painter lays them out xCount to a row
    // For a grid, `max` carries the number of columns, at least 1.
    c.max = static_cast<float>(std::max(1, xCount));
    const std::string name = c.name;
    if (!name.empty() && FirstNamed(GUIControl::Kind::SelectionGrid, name)) {
        auto it =
            std::find_if(s.picks.begin(), s.picks.end(), [&](const auto& p) { return p.first == name; });
        if (it != s.picks.end()) {
            // A pick outside the cells leaves the selection alone but is still used up. The
            // caller's own `selected` is not checked.
            if (it->second >= 0 && it->second < static_cast<int>(texts.size())) selected = it->second;
            s.picks.erase(it);
        }
    }
    s.buildingControls.back().selected = selected;
    return selected;
}

void GUI::Box(Rect rect, std::string_view text) {
    Add(GUIControl::Kind::Box, rect, std::string(text));
}

void GUI::DrawTexture(Rect rect, std::shared_ptr<Texture> texture) {
    DrawTextureWithTexCoords(rect, std::move(texture), Rect(0, 0, 1, 1));
}

void GUI::DrawTextureWithTexCoords(Rect rect, std::shared_ptr<Texture> texture, Rect texCoords) {
    GUIControl& c = Add(GUIControl::Kind::Texture, rect, {});
    c.texture = std::move(texture);
    c.texCoords = texCoords;
}

std::string GUI::TextField(Rect rect, std::string_view text) {
    GUIState& s = S();
    std::string value(text);
    // Worked out before this field is added; afterwards the search would find the field itself.
    const bool first =
        std::none_of(s.buildingControls.begin(), s.buildingControls.end(),
                     [](const GUIControl& c) { return c.kind == GUIControl::Kind::TextField; });
    if (first && s.typed) {
        value = *s.typed;
        s.typed.reset();
    }
    Add(GUIControl::Kind::TextField, rect, value);
    return value;
}

bool GUI::Button(Rect rect, std::string_view label) {
    GUIState& s = S();
    Add(GUIControl::Kind::Button, rect, std::string(label));
    // Presses match by label, not by control name, and each button takes one. Two presses of "OK"
    // therefore reach two buttons labelled "OK" in the same pass, or just one press counts if
    // there is a single such button.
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

void GUI::Slide(std::string_view name, float value) {
    S().slides.emplace_back(std::string(name), value);
}

void GUI::Pick(std::string_view name, int index) {
    S().picks.emplace_back(std::string(name), index);
}

const std::vector<GUIControl>& GUI::Controls() {
    return S().controls;
}

void GUI::AddDrawer(const Action& drawer) {
    GUIState& s = S();
    s.drawers.Add(drawer);
    // The hook stays when the last drawer is removed; passes then run with nothing to draw, and a
    // later drawer needs no new hook.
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
    // Reset before the drawers as well as after them, so a tint or name set between passes does
    // not reach the first control.
    s.background = Color(1, 1, 1, 1);
    s.nextName.clear();
    GUILayout::Reset();
    s.drawers.Invoke();
    GUILayout::Reset();
    // A press, typed text, slide or pick is for one pass only, whether a control took it or not.
    s.presses.clear();
    s.typed.reset();
    s.slides.clear();
    s.picks.clear();
    s.nextName.clear();
    s.background = Color(1, 1, 1, 1);
    // The swap publishes this pass and leaves the previous one in `building`, which is then
    // emptied for the next.
    std::swap(s.labels, s.building);  // both keep their capacity
    s.building.clear();
    std::swap(s.controls, s.buildingControls);
    s.buildingControls.clear();
}

// Leaves `hooked` as it is, because the render hook survives a direct call. Only the world reset
// clears the flag as well; clearing it here would let the next AddDrawer install a second hook and
// run two passes a frame.
void GUI::Reset() {
    GUIState& s = S();
    s.drawers.Clear();
    s.building.clear();
    s.labels.clear();
    s.buildingControls.clear();
    s.controls.clear();
    s.presses.clear();
    s.typed.reset();
    s.slides.clear();
    s.picks.clear();
    s.nextName.clear();
    s.background = Color(1, 1, 1, 1);
    // Goes through SetPainted so that the painter is switched off along with the flag.
    SetPainted(false);
}

void GUI::SetPainted(bool painted) {
    GUIState& s = S();
    s.painted = painted;
    GUIPainter::Enable(painted);
}

bool GUI::painted() {
    return S().painted;
}

}  // namespace Engine
