/*
 * Wraps the debug GUI's layout calls into small helpers that draw on the spot and hand back the
 * control's result, keeping no state between calls. The tinted helpers hold a TintScope for the
 * length of the call, so their button or grid is drawn before the tint goes back to white. The
 * sprite button shares its drawing with DrawSpriteWithTexCoords, and the splitter variants build
 * on the plain one.
 */
#include "framework/Projects/GUIHelper.h"

#include "engine/render/Texture2D.h"

namespace Basalt::Projects::GUIHelper {

using Engine::GUI;
using Engine::GUILayout;

void FixedLabel(std::string_view text) {
    GUILayout::Label(text, {GUILayout::Width(GUI::CalcSize(text).x)});
}

void FixedLabel(std::string_view text, int fontSize, Engine::Color color) {
    // The text is measured in the default look and scaled from there: a measured width of 60 at
    // font size 20 gives 20 / 10 * 60 = 120.
    const float width = static_cast<float>(fontSize) / 10.0f * GUI::CalcSize(text).x;
    FontLabel(text, fontSize, color, {GUILayout::Width(width)});
}

void FontLabel(std::string_view text, int fontSize, Engine::Color color, Engine::GUILayoutOptions options) {
    Engine::GUIStyle style;
    style.fontSize = fontSize;
    style.color = color;
    GUILayout::Label(text, style, options);
}

std::string TextField(std::string_view title, std::string_view text, const Engine::GUIStyle& style) {
    GUILayout::Label(title, style);
    std::string edited = GUILayout::TextField(text);
    GUILayout::Space(10);
    return edited;
}

float HorizontalSlider(std::string_view title, float value, float min, float max) {
    GUILayout::Label(title);
    // The name goes to the next control drawn, so nothing may come between this call and the
    // slider.
    GUI::SetNextControlName(title);
    value = GUILayout::HorizontalSlider(value, min, max);
    GUILayout::Space(10);
    return value;
}

bool Button(std::string_view title, float width, float height) {
    return GUILayout::Button(title, {GUILayout::MaxWidth(width), GUILayout::MaxHeight(height)});
}

bool ColorButton(std::string_view title, Engine::Color color, Engine::GUILayoutOptions options) {
    TintScope tint(color);
    return GUILayout::Button(title, options);
}

bool ColorButton(std::string_view title, Engine::Color color, float width, float height) {
    TintScope tint(color);
    return GUILayout::Button(title, {GUILayout::MaxWidth(width), GUILayout::MaxHeight(height)});
}

bool FitWidthColorButton(std::string_view title, Engine::Color color) {
    TintScope tint(color);
    return GUILayout::Button(title, {GUILayout::MaxWidth(GUI::CalcSize(title).x + 15)});
}

bool SpriteButton(const std::shared_ptr<Engine::Sprite>& sprite, float width, float height) {
    const Engine::Rect rect = GUILayout::GetRect(width, height, {GUILayout::ExpandWidth(false)});
    // The button is drawn first and the sprite over it. Without a sprite or texture the space is
    // still taken and the button still reports presses.
    const bool pressed = GUI::Button(rect, "");
    if (sprite && sprite->texture())
        DrawSpriteWithTexCoords(Engine::Rect(rect.x + 4, rect.y + 4, rect.width - 8, rect.height - 8),
                                sprite);
    return pressed;
}

void HorizontalSplitter(float height) {
    GUILayout::Box("", {GUILayout::ExpandWidth(true), GUILayout::Height(height)});
}

void HorizontalSplitter(float height, float space) {
    GUILayout::Space(space);
    HorizontalSplitter(height);
    GUILayout::Space(space);
}

void HorizontalSplitter(std::string_view title, float height) {
    GUILayout::Label(title);
    HorizontalSplitter(height);
}

void DrawSpriteWithTexCoords(Engine::Rect rect, const std::shared_ptr<Engine::Sprite>& sprite) {
    if (!sprite || !sprite->texture()) return;
    const auto& texture = sprite->texture();
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // An empty texture would make the divisions below divide by zero.
    if (w <= 0 || h <= 0) return;
    const Engine::Rect r = sprite->textureRect();
    // Texture coordinates are fractions of the whole texture: in a 256 x 128 texture the region
    // (64, 32, 64, 64) becomes (0.25, 0.25, 0.25, 0.5).
    GUI::DrawTextureWithTexCoords(rect, texture, Engine::Rect(r.x / w, r.y / h, r.width / w, r.height / h));
}

bool BoolSelectionGrid(bool selected, Engine::Color color, std::string_view trueTitle,
                       std::string_view falseTitle) {
    TintScope tint(color);
    // Cell 0 stands for true and cell 1 for false, both on the way in and in the result.
    const int chosen =
        GUILayout::SelectionGrid(selected ? 0 : 1, {std::string(trueTitle), std::string(falseTitle)}, 2);
    return chosen == 0;
}

}  // namespace Basalt::Projects::GUIHelper
