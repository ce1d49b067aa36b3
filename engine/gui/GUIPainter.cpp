/*
 * Draws the recorded controls and labels of the last GUI pass onto a render target, through a
 * single canvas renderer that Enable registers or removes. Draw stores the target for the length
 * of the call, and the helpers below it all paint through that pointer. Shapes stay in the GUI's
 * top-down coordinates until Fill, the texture case or Glyph turns them into the target's
 * bottom-up ones. Text lays out lines and hands each character to Glyph, which blends it pixel by
 * pixel.
 */
#include "engine/gui/GUIPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/GUI.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/ICanvasRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {

// Darkens the colour only; alpha is kept, so a translucent tint stays equally translucent.
Color Scaled(Color c, float k) {
    return Color(c.r * k, c.g * k, c.b * k, c.a);
}

class Painter final : public ICanvasRenderer {
public:
    int RenderOrder() const override { return 1 << 20; }  // over every canvas

    void Draw(RenderTarget& target, Camera* camera) override {
        if (camera) return;  // the overlay pass only
        // Flip, Fill and Glyph dereference this without a check, so it must be set before the
        // first control and they may run only inside Draw.
        m_target = &target;
        for (const GUIControl& c : GUI::Controls()) DrawControl(c);
        // Labels come after all the controls, so a label is painted over a box even if it was
        // added first.
        for (const GUILabel& l : GUI::Labels()) Text(l.rect, l.text, l.fontSize, l.color, l.alignment);
        m_target = nullptr;
    }

private:
    // The GUI's rectangles run from the top; the target's from the bottom.
    Rect Flip(Rect r) const {
        // The result is the rectangle's bottom edge: on a 600 high target, y 10 with height 20
        // becomes 600 - 10 - 20 = 570.
        return Rect(r.x, static_cast<float>(m_target->height()) - r.y - r.height, r.width, r.height);
    }

    void Fill(Rect r, Color c) { m_target->FillRect(Flip(r), c); }
    // The four one-pixel edges lie inside the rectangle, so a frame never reaches into a
    // neighbouring control.
    void Frame(Rect r, Color c) {
        Fill(Rect(r.x, r.y, r.width, 1), c);
        Fill(Rect(r.x, r.y + r.height - 1, r.width, 1), c);
        Fill(Rect(r.x, r.y, 1, r.height), c);
        Fill(Rect(r.x + r.width - 1, r.y, 1, r.height), c);
    }

    void DrawControl(const GUIControl& c) {
        const Color white(1, 1, 1, 1);
        switch (c.kind) {
            case GUIControl::Kind::Box:
                Fill(c.rect, Color(0, 0, 0, 0.55f));
                Frame(c.rect, Color(1, 1, 1, 0.35f));
                if (!c.text.empty()) Text(c.rect, c.text, 0, white, TextAnchor::UpperCenter);
                break;
            case GUIControl::Kind::Button:
                Fill(c.rect, Scaled(c.tint, 0.55f));
                Frame(c.rect, Scaled(c.tint, 0.9f));
                Text(c.rect, c.text, 0, white, TextAnchor::MiddleCenter);
                break;
            case GUIControl::Kind::TextField:
                Fill(c.rect, Color(0.1f, 0.1f, 0.1f, 0.85f));
                Frame(c.rect, Color(0.6f, 0.6f, 0.6f, 1));
                Text(Rect(c.rect.x + 4, c.rect.y, c.rect.width - 8, c.rect.height), c.text, 0, white,
                     TextAnchor::MiddleLeft);
                break;
            case GUIControl::Kind::Slider: {
                const float mid = c.rect.y + c.rect.height / 2;
                Fill(Rect(c.rect.x, mid - 2, c.rect.width, 4), Color(0.5f, 0.5f, 0.5f, 1));
                const float span = c.max - c.min;
                // A zero span would divide by zero, so the thumb then rests at the left. A
                // reversed range still works, as both differences change sign.
                const float t = span != 0 ? std::clamp((c.value - c.min) / span, 0.0f, 1.0f) : 0;
                const float thumb = std::min(12.0f, c.rect.width);
                // The thumb's own width is taken off the travel to keep it inside the track. With
                // width 100, range 0 to 10 and value 5, t is 0.5 and the thumb starts 0.5 * 88 =
                // 44 pixels in.
                const float x = c.rect.x + t * (c.rect.width - thumb);
                Fill(Rect(x, c.rect.y, thumb, c.rect.height), Scaled(c.tint, 0.9f));
                break;
            }
            case GUIControl::Kind::SelectionGrid: {
                const int n = static_cast<int>(c.cells.size());
                // This must come before the clamp, whose upper bound n may not be below 1.
                if (n == 0) break;
                // For a grid, max holds the number of columns. Seven cells with max 3 give 3 rows,
                // and cell 5 lands in column 2 of row 1.
                const int across = std::clamp(static_cast<int>(c.max), 1, n);
                const int rows = (n + across - 1) / across;
                const float w = c.rect.width / static_cast<float>(across);
                const float h = c.rect.height / static_cast<float>(rows);
                for (int i = 0; i < n; ++i) {
                    Rect cell(c.rect.x + w * static_cast<float>(i % across),
                              c.rect.y + h * static_cast<float>(i / across), w, h);
                    Fill(cell, Scaled(c.tint, i == c.selected ? 0.9f : 0.35f));
                    Frame(cell, Color(0, 0, 0, 1));
                    Text(cell, c.cells[static_cast<size_t>(i)], 0, white, TextAnchor::MiddleCenter);
                }
                break;
            }
            case GUIControl::Kind::Texture:
                if (c.texture) m_target->DrawTexture(Flip(c.rect), *c.texture, c.texCoords);
                break;
        }
    }

    void Text(Rect r, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
        auto font = Font::Default();
        if (!font || text.empty()) return;
        const int size = fontSize > 0 ? fontSize : GUI::kDefaultFontSize;
        const Vector2 extent = GUI::CalcSize(text, size);
        // Relies on the TextAnchor values running in rows of three, left to right and top to
        // bottom: value 4 is column 1, row 1, centred both ways.
        const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
        const float lineHeight = std::ceil(font->LineHeight(size));
        float top = r.y;
        // The vertical place uses the height of the whole text, while the horizontal one is worked
        // out again for each line below.
        if (row == 1) top = r.y + (r.height - extent.y) / 2;
        if (row == 2) top = r.y + r.height - extent.y;
        const std::u32string chars = Utf8::Decode(text);
        size_t start = 0;
        // The <= lets a text that ends in a newline have its empty last line; start then becomes
        // size + 1 and the loop ends.
        for (int line = 0; start <= chars.size(); ++line) {
            size_t end = chars.find(U'\n', start);
            if (end == std::u32string::npos) end = chars.size();
            const std::u32string_view part(chars.data() + start, end - start);
            // The line is measured first, since centred and right-aligned text needs its full
            // width before the first glyph is placed.
            float width = 0;
            for (char32_t ch : part) {
                CharacterInfo info;
                font->GetCharacterInfo(ch, info, size);
                width += static_cast<float>(info.advance);
            }
            float x = r.x;
            if (column == 1) x = r.x + (r.width - width) / 2;
            if (column == 2) x = r.x + r.width - width;
            const float baseline = top + static_cast<float>(line) * lineHeight + font->Ascent(size);
            for (char32_t ch : part) {
                Glyph(*font, ch, size, x, baseline, color);
                CharacterInfo info;
                font->GetCharacterInfo(ch, info, size);
                x += static_cast<float>(info.advance);
            }
            start = end + 1;
        }
    }

    void Glyph(const Font& font, char32_t ch, int size, float penX, float baseline, Color color) {
        const GlyphBitmap* g = font.GetGlyphBitmap(ch, size);
        if (!g) return;
        // The pen is rounded for each glyph while x itself keeps its fraction, so rounding errors
        // do not add up along a line.
        const int x0 = static_cast<int>(std::lround(penX)) + g->left;
        const int y0 = static_cast<int>(std::lround(baseline)) - g->top;
        const int h = m_target->height();
        for (int gy = 0; gy < g->rows; ++gy)
            for (int gx = 0; gx < g->width; ++gx) {
                const uint8_t a = g->coverage[static_cast<size_t>(gy) * g->width + gx];
                if (a == 0) continue;
                // Bitmap rows run downwards, so row 0 of a 600 high target becomes pixel row 599.
                // Pixels outside the target are skipped; text is not clipped to its control's
                // rectangle.
                const int px = x0 + gx, py = h - 1 - (y0 + gy);
                if (px < 0 || py < 0 || px >= m_target->width() || py >= h) continue;
                m_target->BlendPixel(px, py, Color(color.r, color.g, color.b, color.a * (a / 255.0f)));
            }
    }

    RenderTarget* m_target = nullptr;
};

// One instance for the whole program, so that Unregister gets the same pointer that Register was
// given.
Painter& ThePainter() {
    static Painter painter;
    return painter;
}

}  // namespace

// Disabling only removes the painter; the render pipeline stays installed.
void GUIPainter::Enable(bool enabled) {
    if (enabled) {
        RenderPipeline::Install();
        CanvasRendererRegistry::Register(&ThePainter());
    } else {
        CanvasRendererRegistry::Unregister(&ThePainter());
    }
}

}  // namespace Engine
