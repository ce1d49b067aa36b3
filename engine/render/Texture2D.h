#pragma once
// A CPU image (the engine's Texture2D): pixels kept in the format's own precision (8-bit
// channels are clamped and rounded when set), row 0 at the bottom, as the engine stores them.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class TextureFormat { RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGBAHalf = 17, RFloat = 18, RGBAFloat = 20 };

template <class T>
class TypeBuilder;

class Texture2D : public Texture {
public:
    // Images are assets by address only; content gives them no fields.
    static void Reflect(TypeBuilder<Texture2D>& t);

    // Throws std::invalid_argument for a size below one pixel.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32)
        : Texture2D(width, height, format, false) {}
    Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear = false);
    std::string_view GetTypeName() const override { return "Texture2D"; }

    TextureFormat format() const { return m_format; }
    static PixelLayout LayoutOf(TextureFormat format);
    // Mip levels are not kept; the count is what the engine would report.
    int mipmapCount() const;
    bool isReadable() const { return m_readable; }

    // Reads and writes below throw TextureNotReadableException once the texture was applied with
    // makeNoLongerReadable. Out-of-range coordinates of GetPixel follow the wrap mode; SetPixel
    // ignores them.
    Color GetPixel(int x, int y) const;
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, Color c);
    std::vector<Color> GetPixels() const;
    // A block of pixels, row by row from the bottom; throws TextureRegionException when the
    // block does not lie inside the texture.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // Throws std::invalid_argument for a wrong pixel count.
    void SetPixels(const std::vector<Color>& pixels);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& pixels);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& pixels);

    // Copies `source` (pixels of the active render texture, or of the screen when none is
    // active) to (destX, destY). The part outside either side is skipped with an error line.
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

    // New size (and format); the pixels become transparent black.
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);

    // Uploads the pixels (here: counts the change); makeNoLongerReadable drops CPU access.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);

private:
    friend class ImageConversion;
    void CheckReadable() const;
    TextureFormat m_format;
    bool m_mipChain = false;
    bool m_readable = true;
};

}  // namespace Engine
