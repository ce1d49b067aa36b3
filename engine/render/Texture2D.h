#pragma once
// A CPU pixel buffer (the engine's Texture2D). Row 0 is the bottom row, as the engine stores it.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace Engine {

enum class TextureFormat { RGBA32 = 4, RGB24 = 3, RGBAFloat = 20, RFloat = 18 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

class Texture2D : public Object {
public:
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32)
        : m_width(width),
          m_height(height),
          m_format(format),
          m_pixels(static_cast<size_t>(width > 0 ? width : 0) *
                   static_cast<size_t>(height > 0 ? height : 0)) {
        if (width <= 0 || height <= 0) throw std::invalid_argument("Texture2D size must be positive");
    }
    std::string_view GetTypeName() const override { return "Texture2D"; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    // Out-of-range coordinates follow the wrap mode, as reads of the engine's textures do.
    Color GetPixel(int x, int y) const { return m_pixels[Index(x, y)]; }
    void SetPixel(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
        m_pixels[static_cast<size_t>(y) * m_width + x] = c;
    }
    const std::vector<Color>& GetPixels() const { return m_pixels; }
    void SetPixels(const std::vector<Color>& pixels) {
        if (pixels.size() != m_pixels.size()) throw std::invalid_argument("SetPixels: wrong pixel count");
        m_pixels = pixels;
    }
    void Apply() {}

private:
    size_t Index(int x, int y) const {
        auto wrap = [this](int v, int n) {
            if (wrapMode == TextureWrapMode::Clamp) return v < 0 ? 0 : (v >= n ? n - 1 : v);
            int m = v % n;
            return m < 0 ? m + n : m;
        };
        return static_cast<size_t>(wrap(y, m_height)) * m_width + wrap(x, m_width);
    }
    int m_width;
    int m_height;
    TextureFormat m_format;
    std::vector<Color> m_pixels;
};

}  // namespace Engine
