/*
 * Stores pixels in one of two flat arrays, bytes or floats, chosen by the layout; Reset sizes the
 * one in use and leaves the other empty. Get and Set find a pixel by the same offset, row start
 * plus x times the channel count, and convert between the stored form and Color. Get32 and Set32
 * skip the float conversion where the layout allows it. Fill converts one pixel through Set, then
 * copies its stored form over the rest.
 */
#include "engine/render/PixelBuffer.h"

#include <algorithm>
#include <cstring>

namespace Engine {

int PixelBuffer::ChannelsOf(PixelLayout layout) {
    switch (layout) {
        case PixelLayout::RGBA8:
        case PixelLayout::RGBAF:
            return 4;
        case PixelLayout::RGB8:
            return 3;
        case PixelLayout::RF:
            return 1;
    }
    return 4;
}

void PixelBuffer::Reset(int width, int height, PixelLayout layout) {
    // A negative side counts as zero, which gives an empty buffer instead of a huge unsigned size.
    m_width = width < 0 ? 0 : width;
    m_height = height < 0 ? 0 : height;
    m_layout = layout;
    size_t n = static_cast<size_t>(m_width) * m_height * ChannelsOf(layout);
    m_bytes.clear();
    m_floats.clear();
    if (is8Bit())
        m_bytes.assign(n, 0);
    else
        m_floats.assign(n, 0.0f);
}

Color PixelBuffer::Get(int x, int y) const {
    size_t i = RowOffset(y) + static_cast<size_t>(x) * channels();
    switch (m_layout) {
        case PixelLayout::RGBA8:
            return Color32{m_bytes[i], m_bytes[i + 1], m_bytes[i + 2], m_bytes[i + 3]};
        case PixelLayout::RGB8:
            return Color32{m_bytes[i], m_bytes[i + 1], m_bytes[i + 2], 255};
        case PixelLayout::RGBAF:
            return {m_floats[i], m_floats[i + 1], m_floats[i + 2], m_floats[i + 3]};
        case PixelLayout::RF:
            return {m_floats[i], 0, 0, 1};
    }
    return {};
}

void PixelBuffer::Set(int x, int y, Color c) {
    size_t i = RowOffset(y) + static_cast<size_t>(x) * channels();
    switch (m_layout) {
        case PixelLayout::RGBA8:
        case PixelLayout::RGB8: {
            // One conversion serves both byte layouts; RGB8 then drops the alpha.
            Color32 b = c;
            m_bytes[i] = b.r;
            m_bytes[i + 1] = b.g;
            m_bytes[i + 2] = b.b;
            if (m_layout == PixelLayout::RGBA8) m_bytes[i + 3] = b.a;
            break;
        }
        case PixelLayout::RGBAF:
            // Float layouts keep the value as given, so colours outside 0 to 1 survive.
            m_floats[i] = c.r;
            m_floats[i + 1] = c.g;
            m_floats[i + 2] = c.b;
            m_floats[i + 3] = c.a;
            break;
        case PixelLayout::RF:
            m_floats[i] = c.r;
            break;
    }
}

Color32 PixelBuffer::Get32(int x, int y) const {
    if (m_layout == PixelLayout::RGBA8) {
        size_t i = RowOffset(y) + static_cast<size_t>(x) * 4;
        return {m_bytes[i], m_bytes[i + 1], m_bytes[i + 2], m_bytes[i + 3]};
    }
    return static_cast<Color32>(Get(x, y));
}

void PixelBuffer::Set32(int x, int y, Color32 c) {
    if (is8Bit()) {
        size_t i = RowOffset(y) + static_cast<size_t>(x) * channels();
        m_bytes[i] = c.r;
        m_bytes[i + 1] = c.g;
        m_bytes[i + 2] = c.b;
        if (m_layout == PixelLayout::RGBA8) m_bytes[i + 3] = c.a;
        return;
    }
    Set(x, y, Color(c));
}

namespace {

// Repeats the first `unit` bytes over the whole span: doubling copies build a block of about 4 KiB
// (a whole number of units, so it stays in the first-level cache), then that block is copied on.
void RepeatPattern(uint8_t* data, size_t size, size_t unit) {
    // With 3-byte pixels the block is 1365 * 3 = 4095 bytes: filled grows 3, 6, 12 up to 3072, and
    // a last copy of 1023 completes it. Each copy lands on a pixel boundary, so the pattern never
    // shifts.
    const size_t block = std::min(size, std::max<size_t>(1, 4096 / unit) * unit);
    size_t filled = unit;
    while (filled < block) {
        size_t n = std::min(filled, block - filled);
        std::memcpy(data + filled, data, n);
        filled += n;
    }
    for (; filled < size; filled += block) std::memcpy(data + filled, data, std::min(block, size - filled));
}

}  // namespace

void PixelBuffer::Fill(Color c) {
    if (m_width == 0 || m_height == 0) return;
    // Writes pixel (0, 0), so the empty check has to come first; the colour is converted just this
    // once for the whole buffer.
    Set(0, 0, c);
    if (is8Bit()) {
        size_t ch = static_cast<size_t>(channels());
        bool uniform = true;
        for (size_t k = 1; k < ch; ++k) uniform = uniform && m_bytes[k] == m_bytes[0];
        // Opaque white, for example, has the same byte in each channel, so one memset covers it.
        if (uniform)
            std::memset(m_bytes.data(), m_bytes[0], m_bytes.size());
        else
            RepeatPattern(m_bytes.data(), m_bytes.size(), ch);
    } else {
        size_t unit = static_cast<size_t>(channels()) * sizeof(float);
        RepeatPattern(reinterpret_cast<uint8_t*>(m_floats.data()), m_floats.size() * sizeof(float), unit);
    }
}

}  // namespace Engine
