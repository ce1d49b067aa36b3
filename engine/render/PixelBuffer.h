#pragma once
// The pixel storage behind every texture: rows bottom-up (row 0 is the bottom row), either 8-bit
// channels (RGBA or RGB) or 32-bit float channels (RGBA or R). The renderer and the codecs work
// on the rows directly; everything else goes through Get and Set, which convert to Color.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Engine {

enum class PixelLayout { RGBA8, RGB8, RGBAF, RF };

class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height, PixelLayout layout) { Reset(width, height, layout); }

    // New size and layout; every pixel becomes zero (transparent black).
    void Reset(int width, int height, PixelLayout layout);

    int width() const { return m_width; }
    int height() const { return m_height; }
    PixelLayout layout() const { return m_layout; }
    bool is8Bit() const { return m_layout == PixelLayout::RGBA8 || m_layout == PixelLayout::RGB8; }
    // Channels stored per pixel (4, 3 or 1).
    int channels() const { return ChannelsOf(m_layout); }
    static int ChannelsOf(PixelLayout layout);
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Rows of an 8-bit or a float buffer; the other kind has no rows (null).
    uint8_t* Row8(int y) { return m_bytes.empty() ? nullptr : m_bytes.data() + RowOffset(y); }
    const uint8_t* Row8(int y) const { return m_bytes.empty() ? nullptr : m_bytes.data() + RowOffset(y); }
    float* RowF(int y) { return m_floats.empty() ? nullptr : m_floats.data() + RowOffset(y); }
    const float* RowF(int y) const { return m_floats.empty() ? nullptr : m_floats.data() + RowOffset(y); }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }

    // In-range coordinates only (the callers wrap or clip first). Missing channels read as
    // green = blue = 0 and alpha = 1; 8-bit channels store the colour clamped and rounded.
    Color Get(int x, int y) const;
    void Set(int x, int y, Color c);
    Color32 Get32(int x, int y) const;
    void Set32(int x, int y, Color32 c);
    void Fill(Color c);

private:
    size_t RowOffset(int y) const { return static_cast<size_t>(y) * m_width * channels(); }
    int m_width = 0;
    int m_height = 0;
    PixelLayout m_layout = PixelLayout::RGBA8;
    std::vector<uint8_t> m_bytes;
    std::vector<float> m_floats;
};

}  // namespace Engine
