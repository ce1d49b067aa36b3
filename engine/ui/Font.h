#pragma once
// A font face read with FreeType: glyph advances and line metrics at any pixel size. Metrics
// are unhinted design metrics rounded to whole pixels, so they are the same on every machine.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

struct CharacterInfo {
    char32_t index = 0;  // the character
    int size = 0;        // pixel size it was measured at
    FontStyle style = FontStyle::Normal;
    int advance = 0;  // horizontal advance in pixels
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// A glyph's coverage as FreeType rasterises it: `rows` rows of `width` bytes, top row first;
// the pen sits `left` pixels left of the first column and `top` pixels below the top row.
struct GlyphBitmap {
    int width = 0, rows = 0, left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

class Font : public Object {
public:
    ~Font() override;
    std::string_view GetTypeName() const override { return "Font"; }

    // Null (with an error logged) when the file cannot be read or is not a font.
    static std::shared_ptr<Font> LoadFromFile(const std::string& path);
    static std::shared_ptr<Font> LoadFromMemory(std::vector<unsigned char> bytes, std::string name);

    // The font labels use when they have none: set explicitly, or loaded once from the default
    // path (the bundled "content/fonts/DejaVuSans.ttf" under the working folder unless changed).
    static std::shared_ptr<Font> Default();
    static void SetDefault(std::shared_ptr<Font> font);
    static void SetDefaultPath(std::string path);

    // The size the font was designed to be used at when a caller gives none.
    int fontSize() const { return m_fontSize; }
    // Named by address in settings assets; no fields of its own.
    static void Reflect(TypeBuilder<Font>&) {}
    bool HasCharacter(char32_t c) const;
    // Makes the glyphs of `characters` (UTF-8) available; here metrics are computed on demand,
    // so this only warms the cache. True when every character exists in the font.
    bool RequestCharactersInTexture(std::string_view characters, int size = 0,
                                    FontStyle style = FontStyle::Normal);
    // False (and a zero advance) for a character the font lacks.
    bool GetCharacterInfo(char32_t c, CharacterInfo& info, int size = 0,
                          FontStyle style = FontStyle::Normal) const;
    // The glyph's coverage at `size` pixels (bold thickened, italic slanted), cached; null for a
    // character the font lacks or a size past any screen. A large glyph's pointer holds only
    // until the next large glyph is asked for.
    const GlyphBitmap* GetGlyphBitmap(char32_t c, int size, FontStyle style = FontStyle::Normal) const;
    // Pixels from the pen (x right, y up) that hold every pixel of GetGlyphBitmap's coverage: x in
    // [xMin, xMax), y in [yMin, yMax). Found from the glyph's outline without drawing it, so a
    // caller can pass over a large glyph that lands outside what it draws. False where
    // GetGlyphBitmap gives null.
    struct GlyphBounds {
        int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    };
    bool GetGlyphBounds(char32_t c, int size, FontStyle style, GlyphBounds& out) const;
    // Glyphs above this size are costly to draw and kept only a few at a time.
    static constexpr int kLargeGlyphPixels = 256;
    // Distance between baselines, ascent above and descent below the baseline, at `size` pixels.
    float LineHeight(int size) const;
    float Ascent(int size) const;
    float Descent(int size) const;

private:
    Font();
    struct Face;
    std::unique_ptr<Face> m_face;
    int m_fontSize = 16;
    mutable std::map<std::pair<int, char32_t>, CharacterInfo> m_cache;
    mutable std::map<std::tuple<int, int, char32_t>, std::unique_ptr<GlyphBitmap>> m_bitmaps;
    // Glyphs above the large size, a few at a time: a text scaled by a zoom asks for a new size
    // every frame, and keeping each would grow without bound.
    mutable std::map<std::tuple<int, int, char32_t>, std::unique_ptr<GlyphBitmap>> m_largeBitmaps;
    mutable size_t m_largeBytes = 0;
    std::unique_ptr<GlyphBitmap> RenderGlyph(char32_t c, int size, FontStyle style) const;
};

}  // namespace Engine
