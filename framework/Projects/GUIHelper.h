#pragma once
// Layout helpers for developer panels over the debug GUI's automatic layout. A colour argument
// tints the control's background; the tint is set back to white before each helper returns,
// on every path.
#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Format.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUILayout.h"
#include "engine/render/Sprite.h"

namespace Basalt::Projects::GUIHelper {

// Restores the white tint however the helper leaves.
class TintScope {
public:
    explicit TintScope(Engine::Color color) { Engine::GUI::SetBackgroundColor(color); }
    ~TintScope() { Engine::GUI::SetBackgroundColor(Engine::Color(1, 1, 1, 1)); }
    TintScope(const TintScope&) = delete;
    TintScope& operator=(const TintScope&) = delete;
};

// A label as wide as the text measured in the default label look.
void FixedLabel(std::string_view text);
// A label font size / 10 times as wide as the text's measured width, drawn by FontLabel.
void FixedLabel(std::string_view text, int fontSize, Engine::Color color);
void FontLabel(std::string_view text, int fontSize, Engine::Color color,
               Engine::GUILayoutOptions options = {});
// The title in the style, a text field, then 10 units of space; the edited text.
std::string TextField(std::string_view title, std::string_view text, const Engine::GUIStyle& style = {});
// The title, a slider named after it (so a script can move it), then 10 units of space.
float HorizontalSlider(std::string_view title, float value, float min, float max);
bool Button(std::string_view title, float width, float height);
bool ColorButton(std::string_view title, Engine::Color color, Engine::GUILayoutOptions options = {});
bool ColorButton(std::string_view title, Engine::Color color, float width, float height);
// A tinted button as wide as its title plus 15.
bool FitWidthColorButton(std::string_view title, Engine::Color color);
// An empty button of that size showing the sprite's region, inset by 4 on every side.
bool SpriteButton(const std::shared_ptr<Engine::Sprite>& sprite, float width, float height);
void HorizontalSplitter(float height);
void HorizontalSplitter(float height, float space);
void HorizontalSplitter(std::string_view title, float height);
// The sprite's region of its texture stretched over the rectangle.
void DrawSpriteWithTexCoords(Engine::Rect rect, const std::shared_ptr<Engine::Sprite>& sprite);
// Two tinted cells [true title, false title]; whether the first is chosen.
bool BoolSelectionGrid(bool selected, Engine::Color color, std::string_view trueTitle,
                       std::string_view falseTitle);

namespace detail {
template <class T>
std::string TextOf(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
        return std::string(std::string_view(value));
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else
        return Engine::Format("{0}", value);
}
}  // namespace detail

// A tinted "+" button of that width; pressed, it puts the item after `index` (or appends it to
// an empty list) and returns true.
template <class T>
bool DrawAddButton(std::vector<T>& list, const T& item, int index, Engine::Color color, float width) {
    if (!ColorButton("+", color, {Engine::GUILayout::Width(width)})) return false;
    if (list.empty()) {
        list.push_back(item);
    } else {
        const size_t at = static_cast<size_t>(std::clamp(index + 1, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    }
    return true;
}

// "+" as DrawAddButton; with elements in the list also a "-" that removes the first occurrence
// of the element at `index` (nothing for an index outside the list).
template <class T>
bool DrawAddRemoveButtons(std::vector<T>& list, const T& item, int index, Engine::Color color, float width) {
    if (DrawAddButton(list, item, index, color, width)) return true;
    if (list.empty()) return false;
    if (!ColorButton("-", color, {Engine::GUILayout::Width(width)})) return false;
    if (index < 0 || index >= static_cast<int>(list.size())) return false;
    const T found = list[static_cast<size_t>(index)];
    list.erase(std::find(list.begin(), list.end(), found));
    return true;
}

// A tinted single row with a cell per element (its text form), the selected element's cell
// chosen; the element of the chosen cell (`selected` when none is).
template <class T>
T SelectionGrid(const std::vector<T>& list, const T& selected, Engine::Color color) {
    std::vector<std::string> texts;
    int current = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        texts.push_back(detail::TextOf(list[i]));
        if (current < 0 && list[i] == selected) current = static_cast<int>(i);
    }
    TintScope tint(color);
    const int chosen =
        Engine::GUILayout::SelectionGrid(current, texts, static_cast<int>(std::max<size_t>(1, list.size())));
    return chosen >= 0 && chosen < static_cast<int>(list.size()) ? list[static_cast<size_t>(chosen)]
                                                                 : selected;
}

}  // namespace Basalt::Projects::GUIHelper
