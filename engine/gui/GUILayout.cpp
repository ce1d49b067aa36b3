/*
 * Places each control by moving a cursor kept in one shared state: a stack of areas, each with its
 * own y, and at most one open row. The control methods work out a content size, hand it to Place
 * for the final rectangle, then pass that rectangle to GUI, which does the recording and returns
 * the result. Begin and End calls must pair up, since they decide which area and row the next
 * Place reads.
 */
#include "engine/gui/GUILayout.h"

#include <algorithm>
#include <optional>

#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {

struct Area {
    Rect rect;
    float y = 0;  // where the next row starts, from the area's top
};
struct Row {
    float x = 0;  // where the next control starts, from the area's left
    float height = 0;
};

struct LayoutState {
    std::vector<Area> areas;
    std::optional<Row> row;  // one level of horizontal group
};

// The reset hook is registered on first use and goes through GUILayout::Reset, so areas or rows
// left open do not outlive a world reset.
LayoutState& L() {
    static LayoutState s;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { GUILayout::Reset(); });
    return s;
}

// With no area open, a practically unbounded one at the origin is pushed and stays on the stack.
// It keeps its y between calls, which is what lets controls outside any area still stack
// downwards.
Area& Current() {
    LayoutState& s = L();
    if (s.areas.empty()) s.areas.push_back({Rect(0, 0, 1e6f, 1e6f), 0});
    return s.areas.back();
}

// The place of a control whose content wants `content` pixels; `expand`: as wide as the area
// when laid out in a column.
Rect Place(Vector2 content, bool expand, GUILayoutOptions options) {
    LayoutState& s = L();
    Area& a = Current();
    float w = content.x, h = content.y;
    std::optional<float> maxW, maxH;
    for (const GUILayoutOption& o : options) {
        switch (o.type) {
            case GUILayoutOption::Type::Width:
                // Options apply in order: a fixed width switches expansion off, but an ExpandWidth
                // after it can switch it on again.
                w = o.value, expand = false;
                break;
            case GUILayoutOption::Type::Height:
                h = o.value;
                break;
            case GUILayoutOption::Type::MaxWidth:
                maxW = o.value;
                break;
            case GUILayoutOption::Type::MaxHeight:
                maxH = o.value;
                break;
            case GUILayoutOption::Type::ExpandWidth:
                expand = o.value != 0;
                break;
            case GUILayoutOption::Type::ExpandHeight:
                break;
        }
    }
    // Expansion only widens, and only in a column; in a row it would push the next control out of
    // the area. The maxima come after it, so a button in a 300 wide area with MaxWidth(200) gets
    // 200.
    if (expand && !s.row) w = std::max(w, a.rect.width);
    if (maxW) w = std::min(w, *maxW);
    if (maxH) h = std::min(h, *maxH);
    Rect r;
    if (s.row) {
        r = Rect(a.rect.x + s.row->x, a.rect.y + a.y, w, h);
        s.row->x += w + GUILayout::kSpacing;
        s.row->height = std::max(s.row->height, h);
    } else {
        r = Rect(a.rect.x, a.rect.y + a.y, w, h);
        // The cursor moves by the final height, so a 22 high control at y 0 puts the next one at
        // 26.
        a.y += h + GUILayout::kSpacing;
    }
    return r;
}

Vector2 TextBox(std::string_view text, int fontSize, float padding) {
    Vector2 size = GUI::CalcSize(text, fontSize);
    return {size.x + padding, std::max(GUILayout::kLineHeight, size.y + 4)};
}

}  // namespace

void GUILayout::BeginArea(Rect area) {
    L().areas.push_back({area, 0});
}

void GUILayout::EndArea() {
    LayoutState& s = L();
    if (!s.areas.empty()) s.areas.pop_back();
    // An open row is dropped without moving any y, because it belonged to the area just closed.
    s.row.reset();
}

void GUILayout::BeginHorizontal() {
    L().row = Row{};
}

void GUILayout::EndHorizontal() {
    LayoutState& s = L();
    if (!s.row) return;
    // Only here does the area move down, by the tallest control of the row, so all of the row's
    // controls share one top edge.
    Current().y += s.row->height + kSpacing;
    s.row.reset();
}

void GUILayout::Space(float pixels) {
    LayoutState& s = L();
    if (s.row)
        s.row->x += pixels;
    else
        Current().y += pixels;
}

void GUILayout::Label(std::string_view text, GUILayoutOptions options) {
    Label(text, GUIStyle{}, options);
}

void GUILayout::Label(std::string_view text, const GUIStyle& style, GUILayoutOptions options) {
    GUI::Label(Place(TextBox(text, style.fontSize, 0), false, options), text, style);
}

bool GUILayout::Button(std::string_view text, GUILayoutOptions options) {
    return GUI::Button(Place(TextBox(text, 0, 16), true, options), text);
}

std::string GUILayout::TextField(std::string_view text, GUILayoutOptions options) {
    return GUI::TextField(Place({kFieldWidth, kLineHeight}, true, options), text);
}

float GUILayout::HorizontalSlider(float value, float min, float max, GUILayoutOptions options) {
    return GUI::HorizontalSlider(Place({kFieldWidth, kLineHeight}, true, options), value, min, max);
}

int GUILayout::SelectionGrid(int selected, const std::vector<std::string>& texts, int xCount,
                             GUILayoutOptions options) {
    float w = 0;
    for (const auto& t : texts) w = std::max(w, TextBox(t, 0, 16).x);
    // Never more columns than texts and never fewer than one, which also keeps the division below
    // valid. Five texts with xCount 2 give 2 across and (5 + 1) / 2 = 3 rows, 66 pixels high.
    const int across = std::max(1, std::min(xCount, static_cast<int>(texts.size())));
    const int rows = texts.empty() ? 1 : (static_cast<int>(texts.size()) + across - 1) / across;
    return GUI::SelectionGrid(
        Place({w * static_cast<float>(across), kLineHeight * static_cast<float>(rows)}, true, options),
        selected, texts, xCount);
}

void GUILayout::Box(std::string_view text, GUILayoutOptions options) {
    GUI::Box(Place(TextBox(text, 0, 8), true, options), text);
}

Rect GUILayout::GetRect(float width, float height, GUILayoutOptions options) {
    return Place({width, height}, false, options);
}

void GUILayout::Reset() {
    LayoutState& s = L();
    s.areas.clear();
    s.row.reset();
}

}  // namespace Engine
