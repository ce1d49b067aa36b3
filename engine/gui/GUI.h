#pragma once
// The immediate-mode debug GUI: a label sink. Once per frame (the render phase) a GUI pass
// clears the labels and calls every registered drawer, which adds labels with GUI::Label; the
// labels of the last pass stay readable until the next one (tests and the front end read
// them). A drawer is a callback with identity, so a component registers itself in OnEnable and
// removes itself in OnDisable, and one whose target is gone is skipped.
//
// Rectangles are in screen pixels from the top left, y down (the debug GUI's own convention).
// Every control of a pass is recorded (kind, place, text, tint, value) so tests and the front
// end can read what was drawn; SetPainted(true) also paints the last pass over the screen.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

class Texture;

struct GUILabel {
    Rect rect;
    std::string text;
    int fontSize = 0;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
};

// A control drawn in the last pass, where it was drawn and what it showed.
struct GUIControl {
    enum class Kind { TextField, Button, Slider, SelectionGrid, Box, Texture };
    Kind kind = Kind::Button;
    Rect rect;
    std::string text;                   // a field's text, a button's or box's label
    std::string name;                   // given by SetNextControlName; empty when none was
    Color tint{1, 1, 1, 1};             // the background colour it was drawn with
    float value = 0, min = 0, max = 0;  // a slider's
    int selected = -1;                  // a grid's chosen cell
    std::vector<std::string> cells;     // a grid's cells
    std::shared_ptr<Texture> texture;   // a textured rectangle's
    Rect texCoords{0, 0, 1, 1};
};

// The look of a label. A font size of 0 is the GUI's default (kDefaultFontSize).
struct GUIStyle {
    int fontSize = 0;
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
};

class GUI {
public:
    // Adds a label to the pass under way (outside a pass it joins the next pass's labels).
    static void Label(Rect rect, std::string_view text, int fontSize, Color color);
    static void Label(Rect rect, std::string_view text, const GUIStyle& style);
    static constexpr int kDefaultFontSize = 14;
    // The text's size in the bundled font at that size (0: the default): the widest line's
    // advance and the lines' height.
    static Vector2 CalcSize(std::string_view text, int fontSize = 0);

    // The tint of the controls drawn from now on (white by default; a pass starts white).
    static Color backgroundColor();
    static void SetBackgroundColor(Color color);
    // Names the next control drawn, so a script can reach it (Slide, Pick).
    static void SetNextControlName(std::string_view name);

    // A slider from min to max; returns the value after this pass (what Slide asked for,
    // clamped, else `value`).
    static float HorizontalSlider(Rect rect, float value, float min, float max);
    // A grid of cells, xCount to a row; returns the chosen cell after this pass (what Pick asked
    // for when it is a cell, else `selected`).
    static int SelectionGrid(Rect rect, int selected, const std::vector<std::string>& texts, int xCount);
    // A framed box, with a label when the text is not empty.
    static void Box(Rect rect, std::string_view text = {});
    // The texture (or its texCoords region, in 0..1 with y up) stretched over the rectangle.
    static void DrawTexture(Rect rect, std::shared_ptr<Texture> texture);
    static void DrawTextureWithTexCoords(Rect rect, std::shared_ptr<Texture> texture, Rect texCoords);

    // A one-line text field showing `text`; returns the text it holds after this pass (what was
    // typed into it with Type, else `text`).
    static std::string TextField(Rect rect, std::string_view text);
    // A button; true in the pass after Press(label) asked for it (once per press).
    static bool Button(Rect rect, std::string_view label);
    // What tests and the front end do to the controls: the next pass's first text field receives
    // the text; the next pass's first button with the label is pressed.
    static void Type(std::string_view text);
    static void Press(std::string_view label);
    // The next pass's first slider named `name` moves to `value`; its first grid named `name`
    // chooses cell `index`.
    static void Slide(std::string_view name, float value);
    static void Pick(std::string_view name, int index);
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
    // No drawers, no labels, not painted.
    static void Reset();
    // Paints the last completed pass over the screen in every frame drawn (off by default).
    static void SetPainted(bool painted);
    static bool painted();
};

}  // namespace Engine
