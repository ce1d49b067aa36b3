#pragma once
// Automatic layout over the debug GUI: controls are placed one under the other (or side by side
// inside BeginHorizontal/EndHorizontal) from the top left of the current area, each as wide as
// its options or its content say. One pass, no measuring pass: a control's place is known when
// it is drawn. Every control goes through GUI, so it is recorded like the others.
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/gui/GUI.h"

namespace Engine {

struct GUILayoutOption {
    enum class Type { Width, Height, MaxWidth, MaxHeight, ExpandWidth, ExpandHeight };
    Type type = Type::Width;
    float value = 0;
};
using GUILayoutOptions = std::initializer_list<GUILayoutOption>;

class GUILayout {
public:
    static GUILayoutOption Width(float w) { return {GUILayoutOption::Type::Width, w}; }
    static GUILayoutOption Height(float h) { return {GUILayoutOption::Type::Height, h}; }
    static GUILayoutOption MaxWidth(float w) { return {GUILayoutOption::Type::MaxWidth, w}; }
    static GUILayoutOption MaxHeight(float h) { return {GUILayoutOption::Type::MaxHeight, h}; }
    static GUILayoutOption ExpandWidth(bool e) {
        return {GUILayoutOption::Type::ExpandWidth, e ? 1.0f : 0.0f};
    }
    static GUILayoutOption ExpandHeight(bool e) {
        return {GUILayoutOption::Type::ExpandHeight, e ? 1.0f : 0.0f};
    }

    // Controls between these two are laid out inside the rectangle; outside any area they start
    // at the screen's top left.
    static void BeginArea(Rect area);
    static void EndArea();
    static void BeginHorizontal();
    static void EndHorizontal();
    static void Space(float pixels);

    static void Label(std::string_view text, GUILayoutOptions options = {});
    static void Label(std::string_view text, const GUIStyle& style, GUILayoutOptions options = {});
    static bool Button(std::string_view text, GUILayoutOptions options = {});
    static std::string TextField(std::string_view text, GUILayoutOptions options = {});
    static float HorizontalSlider(float value, float min, float max, GUILayoutOptions options = {});
    static int SelectionGrid(int selected, const std::vector<std::string>& texts, int xCount,
                             GUILayoutOptions options = {});
    static void Box(std::string_view text, GUILayoutOptions options = {});
    // A rectangle of the size asked for, taken from the layout (for drawing into it).
    static Rect GetRect(float width, float height, GUILayoutOptions options = {});

    // A pass starts with no area and no groups open.
    static void Reset();

    static constexpr float kSpacing = 4;
    static constexpr float kLineHeight = 22;
    static constexpr float kFieldWidth = 160;
};

}  // namespace Engine
