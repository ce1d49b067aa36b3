/*
 * Loads scalable faces through FreeType and answers questions about their glyphs: metrics, bounds
 * and rasterised coverage. Loading from a file ends in LoadFromMemory, which keeps the bytes for
 * as long as the face. Measuring or drawing a glyph sets the pixel size and loads into the face's
 * single glyph slot, so a result must be copied out before the next load, and two threads must not
 * query one font at once. Metrics and bitmaps are kept in mutable maps that const methods fill on
 * first use.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/loop/WorldReset.h"
#include "engine/ui/Utf8.h"

namespace Engine {

namespace {
FT_Library Library() {
    // Lives as long as the process: faces may be released during static destruction.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) l = nullptr;
        return l;
    }();
    return lib;
}

// How much bold thickens a glyph at a pixel size, in 26.6 fixed point; the pen moves on by as much.
long BoldStrength(int size) {
    // One twentieth of the size, but at least half a pixel: size 16 gives 51 (about 0.8 pixel),
    // and sizes up to 10 give 32.
    return std::max<long>(32, static_cast<long>(size) * 64 / 20);
}

// The glyph's outline at `size`, bold and italic applied, in the face's glyph slot; null when the
// font lacks it.
FT_Outline* LoadOutline(FT_Face face, char32_t c, int size, FontStyle style) {
    FT_UInt glyph = FT_Get_Char_Index(face, c);
    // Glyph 0 is the font's missing-glyph shape, so it counts as lacking. The size has to be set
    // before the load, which scales the outline by it.
    if (glyph == 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
        return nullptr;
    FT_Outline* outline = &face->glyph->outline;
    bool bold = style == FontStyle::Bold || style == FontStyle::BoldAndItalic;
    bool italic = style == FontStyle::Italic || style == FontStyle::BoldAndItalic;
    // The font has one face: bold and italic are drawn from it.
    if (bold) FT_Outline_Embolden(outline, static_cast<FT_Pos>(BoldStrength(size)));
    if (italic) {
        // In 16.16 fixed point, x gains 0.21 of y: a point 100 pixels above the baseline moves 21
        // to the right, and the baseline stays put.
        FT_Matrix shear{0x10000, static_cast<FT_Fixed>(0.21 * 0x10000), 0, 0x10000};
        FT_Outline_Transform(outline, &shear);
    }
    return outline;
}

struct DefaultFont {
    std::shared_ptr<Font> font;
    std::string path = "content/fonts/DejaVuSans.ttf";
    // Set once a load was tried or a font was given, so a missing file is not opened and logged
    // again on each Default call.
    bool tried = false;
};
DefaultFont& Defaults() {
    static DefaultFont d;
    [[maybe_unused]] static const bool reset = WorldReset::Register([] { d = DefaultFont(); });
    return d;
}
}  // namespace

struct Font::Face {
    // FreeType reads from these bytes without copying them, so they must stay put until
    // FT_Done_Face; the destructor's body runs before the members go, which keeps that order.
    std::vector<unsigned char> bytes;
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("Font file not found: " + path);
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
    return LoadFromMemory(std::move(bytes), name);
}

std::shared_ptr<Font> Font::LoadFromMemory(std::vector<unsigned char> bytes, std::string name) {
    FT_Library lib = Library();
    if (!lib || bytes.empty()) {
        Debug::LogError("Font could not be read: " + name);
        return nullptr;
    }
    std::shared_ptr<Font> font(new Font());
    font->SetName(std::move(name));
    font->m_face = std::make_unique<Face>();
    font->m_face->bytes = std::move(bytes);
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(lib, font->m_face->bytes.data(), static_cast<FT_Long>(font->m_face->bytes.size()),
                           0, &face) != 0 ||
        !FT_IS_SCALABLE(face)) {
        // A face that opened but is not scalable is not yet owned by m_face, so it is released by
        // hand.
        if (face) FT_Done_Face(face);
        Debug::LogError("Font could not be read: " + font->name());
        return nullptr;
    }
    font->m_face->face = face;
    return font;
}

std::shared_ptr<Font> Font::Default() {
    DefaultFont& d = Defaults();
    if (!d.font && !d.tried) {
        d.tried = true;
        d.font = LoadFromFile(d.path);
    }
    return d.font;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
    Defaults().font = std::move(font);
    Defaults().tried = true;
}

void Font::SetDefaultPath(std::string path) {
    DefaultFont& d = Defaults();
    d.path = std::move(path);
    d.font.reset();
    d.tried = false;
}

bool Font::HasCharacter(char32_t c) const {
    return FT_Get_Char_Index(m_face->face, c) != 0;
}

bool Font::RequestCharactersInTexture(std::string_view characters, int size, FontStyle style) {
    bool all = true;
    CharacterInfo info;
    // The call stands left of the &&, so the remaining characters are still measured after one is
    // missing.
    for (char32_t c : Utf8::Decode(characters)) all = GetCharacterInfo(c, info, size, style) && all;
    return all;
}

bool Font::GetCharacterInfo(char32_t c, CharacterInfo& info, int size, FontStyle style) const {
    if (size <= 0) size = m_fontSize;
    // Style is left out of the key: the cache holds regular metrics, and the bold widening is
    // added to the caller's copy below.
    auto key = std::make_pair(size, c);
    auto it = m_cache.find(key);
    if (it == m_cache.end()) {
        CharacterInfo ci;
        ci.index = c;
        ci.size = size;
        FT_Face face = m_face->face;
        FT_UInt glyph = FT_Get_Char_Index(face, c);
        if (glyph != 0 && FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) == 0 &&
            FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
            // The linear advance is in 16.16 fixed point, the metrics below in 26.6. The box is
            // rounded outwards, so a left edge at 96 (1.5 pixels) gives 1 and a right edge there
            // gives 2.
            ci.advance = static_cast<int>(std::lround(face->glyph->linearHoriAdvance / 65536.0));
            const FT_Glyph_Metrics& m = face->glyph->metrics;
            ci.minX = static_cast<int>(std::floor(m.horiBearingX / 64.0));
            ci.maxX = static_cast<int>(std::ceil((m.horiBearingX + m.width) / 64.0));
            ci.maxY = static_cast<int>(std::ceil(m.horiBearingY / 64.0));
            ci.minY = static_cast<int>(std::floor((m.horiBearingY - m.height) / 64.0));
        } else {
            // Index 0 marks a missing glyph in the cache, so it is not looked up again; the caller
            // gets the character back with false.
            ci.index = 0;
        }
        it = m_cache.emplace(key, ci).first;
    }
    info = it->second;
    info.style = style;
    if (info.index != 0 && (style == FontStyle::Bold || style == FontStyle::BoldAndItalic)) {
        const int extra = static_cast<int>(std::lround(static_cast<double>(BoldStrength(size)) / 64.0));
        info.advance += extra;
        info.maxX += extra;
    }
    if (info.index == 0 && c != 0) {
        info.index = c;
        return false;
    }
    return true;
}

namespace {
// At one byte a pixel, room for sixteen glyphs of 2048 by 2048.
constexpr size_t kLargeGlyphBytesKept = size_t{64} << 20;
// Past this a glyph is taller than any screen we draw: a text scaled this far shows nothing
// legible, and its coverage alone would take hundreds of megabytes a glyph.
constexpr int kMaxGlyphPixels = 2048;
}  // namespace

const GlyphBitmap* Font::GetGlyphBitmap(char32_t c, int size, FontStyle style) const {
    if (size <= 0) size = m_fontSize;
    if (size > kMaxGlyphPixels) return nullptr;
    auto key = std::make_tuple(size, static_cast<int>(style), c);
    auto& kept = size > Font::kLargeGlyphPixels ? m_largeBitmaps : m_bitmaps;
    auto it = kept.find(key);
    if (it != kept.end()) return it->second.get();
    std::unique_ptr<GlyphBitmap> bitmap = RenderGlyph(c, size, style);
    if (&kept == &m_largeBitmaps) {
        const size_t bytes = bitmap ? bitmap->coverage.size() : 0;
        // Going over the limit drops every large glyph at once, which ends the life of pointers
        // handed out for them; small glyphs are not touched.
        if (m_largeBytes + bytes > kLargeGlyphBytesKept) {
            kept.clear();
            m_largeBytes = 0;
        }
        m_largeBytes += bytes;
    }
    // A null result is stored too, so a character the font lacks is not rendered again.
    return kept.emplace(key, std::move(bitmap)).first->second.get();
}

bool Font::GetGlyphBounds(char32_t c, int size, FontStyle style, GlyphBounds& out) const {
    if (size <= 0) size = m_fontSize;
    if (size > kMaxGlyphPixels) return false;
    FT_Outline* outline = LoadOutline(m_face->face, c, size, style);
    if (!outline) return false;
    FT_BBox box;
    FT_Outline_Get_CBox(outline, &box);
    // The rasteriser's box is this one rounded out to whole pixels (widened to one pixel when
    // thinner); a pixel more on every side holds it either way.
    out.xMin = static_cast<int>(std::floor(static_cast<double>(box.xMin) / 64.0)) - 1;
    out.yMin = static_cast<int>(std::floor(static_cast<double>(box.yMin) / 64.0)) - 1;
    out.xMax = static_cast<int>(std::ceil(static_cast<double>(box.xMax) / 64.0)) + 1;
    out.yMax = static_cast<int>(std::ceil(static_cast<double>(box.yMax) / 64.0)) + 1;
    return true;
}

std::unique_ptr<GlyphBitmap> Font::RenderGlyph(char32_t c, int size, FontStyle style) const {
    std::unique_ptr<GlyphBitmap> bitmap;
    FT_Face face = m_face->face;
    if (LoadOutline(m_face->face, c, size, style) &&
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        const FT_Bitmap& b = face->glyph->bitmap;
        bitmap = std::make_unique<GlyphBitmap>();
        bitmap->width = static_cast<int>(b.width);
        bitmap->rows = static_cast<int>(b.rows);
        bitmap->left = face->glyph->bitmap_left;
        bitmap->top = face->glyph->bitmap_top;
        // Packed without padding, while FreeType's rows are pitch bytes apart, so pixels are
        // copied by index rather than as one block.
        bitmap->coverage.resize(static_cast<size_t>(bitmap->width) * bitmap->rows);
        for (int y = 0; y < bitmap->rows; ++y)
            for (int x = 0; x < bitmap->width; ++x)
                bitmap->coverage[static_cast<size_t>(y) * bitmap->width + x] = b.buffer[y * b.pitch + x];
    }
    return bitmap;
}

float Font::LineHeight(int size) const {
    if (size <= 0) size = m_fontSize;
    FT_Face f = m_face->face;
    // Design units scaled to pixels: a height of 2400 at 2048 units per em and size 16 gives
    // 18.75.
    return static_cast<float>(f->height) * static_cast<float>(size) / static_cast<float>(f->units_per_EM);
}

float Font::Ascent(int size) const {
    if (size <= 0) size = m_fontSize;
    FT_Face f = m_face->face;
    return static_cast<float>(f->ascender) * static_cast<float>(size) / static_cast<float>(f->units_per_EM);
}

float Font::Descent(int size) const {
    if (size <= 0) size = m_fontSize;
    FT_Face f = m_face->face;
    // FreeType's descender is normally negative below the baseline; the sign is turned to give a
    // positive distance.
    return static_cast<float>(-f->descender) * static_cast<float>(size) / static_cast<float>(f->units_per_EM);
}

}  // namespace Engine
