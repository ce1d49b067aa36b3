#pragma once
// The immediate-mode debug GUI: a label sink. Once per frame (the render phase) a GUI pass
// clears the labels and calls every registered drawer, which adds labels with GUI::Label; the
// labels of the last pass stay readable until the next one (tests and the front end read
// them). A drawer is a callback with identity, so a component registers itself in OnEnable and
// removes itself in OnDisable, and one whose target is gone is skipped.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace Engine {

struct GUILabel {
    Rect rect;
    std::string text;
    int fontSize = 0;
    Color color;
};

// A text field or button drawn in the last pass, where it was drawn and what it showed.
struct GUIControl {
    enum class Kind { TextField, Button };
    Kind kind = Kind::Button;
    Rect rect;
    std::string text;
};

// The look of a label.
struct GUIStyle {
    int fontSize = 0;
    Color color;
};

class GUI {
public:
    // Adds a label to the pass under way (outside a pass it joins the next pass's labels).
    static void Label(Rect rect, std::string_view text, int fontSize, Color color);
    static void Label(Rect rect, std::string_view text, const GUIStyle& style) {
        Label(rect, text, style.fontSize, style.color);
    }

    // A one-line text field showing `text`; returns the text it holds after this pass (what was
    // typed into it with Type, else `text`).
    static std::string TextField(Rect rect, std::string_view text);
    // A button; true in the pass after Press(label) asked for it (once per press).
    static bool Button(Rect rect, std::string_view label);
    // What tests and the front end do to the controls: the next pass's first text field receives
    // the text; the next pass's first button with the label is pressed.
    static void Type(std::string_view text);
    static void Press(std::string_view label);
    // The controls of the last completed pass, in drawing order.
    static const std::vector<GUIControl>& Controls();

    static void AddDrawer(const Action& drawer);
    // Removes the first equal drawer; an unknown one changes nothing.
    static void RemoveDrawer(const Action& drawer);
    static size_t DrawerCount();

    // The labels of the last completed pass, in the order they were added.
    static const std::vector<GUILabel>& Labels();
    // Runs a pass now (the frame loop runs one each frame).
    static void RunPass();
    // No drawers, no labels.
    static void Reset();
};

}  // namespace Engine
