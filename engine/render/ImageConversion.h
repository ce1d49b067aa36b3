#pragma once
// PNG files to and from textures (libpng underneath).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Engine {

class ImageConversion {
public:
    // 8-bit RGB for RGB24 textures, 8-bit RGBA for the others (float channels clamped). An
    // unreadable texture gives no bytes and an error line.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    // The same of bare pixels (RGB when `rgb`, else RGBA). It logs nothing and touches no shared
    // state, so it may run off the main thread: a failure gives no bytes and says why in `error`.
    static std::vector<uint8_t> EncodePixelsToPNG(const PixelBuffer& pixels, bool rgb, std::string& error);
    // Replaces the texture's size, format and pixels with the image: RGBA32 when the file has
    // alpha (or a transparent colour), RGB24 otherwise. Bytes that are not a PNG image the
    // texture can hold leave it unchanged, log an error and give false.
    static bool LoadImage(Texture2D& texture, const std::vector<uint8_t>& data, bool markNonReadable = false);
    static bool LoadImage(Texture2D& texture, const uint8_t* data, size_t size, bool markNonReadable = false);
    // The same without the log line: false with the reason in `error`.
    static bool TryLoadImage(Texture2D& texture, const uint8_t* data, size_t size, std::string& error,
                             bool markNonReadable = false);

    // A PNG file's pixels, rows bottom-up: RGBA when it has alpha, else RGB (8 bits a channel).
    struct Decoded {
        int width = 0, height = 0;
        bool alpha = false;
        std::vector<uint8_t> bytes;
    };
    // TryLoadImage's decoding alone: it logs nothing and touches no shared state, so it may run
    // off the main thread; false with the reason in `error`.
    static bool TryDecode(const uint8_t* data, size_t size, Decoded& out, std::string& error);
    // Gives the texture the decoded image, as TryLoadImage does.
    static void LoadDecoded(Texture2D& texture, const Decoded& image, bool markNonReadable = false);

    // Larger images are refused rather than allocated.
    static constexpr long long kMaxPixels = 64LL * 1024 * 1024;
};

}  // namespace Engine
