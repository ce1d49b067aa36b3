#include "engine/render/ImageConversion.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "engine/core/Debug.h"

namespace Engine {

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    if (!texture.isReadable()) {
        Debug::LogError("EncodeToPNG: texture '" + texture.name() + "' is not readable");
        return {};
    }
    std::string error;
    std::vector<uint8_t> out =
        EncodePixelsToPNG(texture.pixelBuffer(), texture.format() == TextureFormat::RGB24, error);
    if (out.empty()) Debug::LogError(error);
    return out;
}

std::vector<uint8_t> ImageConversion::EncodePixelsToPNG(const PixelBuffer& p, bool rgb, std::string& error) {
    const int channels = rgb ? 3 : 4;
    std::vector<uint8_t> converted;
    const uint8_t* pixels = nullptr;
    if ((rgb && p.layout() == PixelLayout::RGB8) || (!rgb && p.layout() == PixelLayout::RGBA8)) {
        pixels = p.bytes().data();
    } else {
        converted.resize(static_cast<size_t>(p.width()) * p.height() * channels);
        size_t k = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                Color32 c = p.Get32(x, y);
                converted[k++] = c.r;
                converted[k++] = c.g;
                converted[k++] = c.b;
                if (!rgb) converted[k++] = c.a;
            }
        pixels = converted.data();
    }

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width());
    image.height = static_cast<png_uint_32>(p.height());
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // Rows are stored bottom-up: a negative stride tells libpng so.
    const png_int_32 stride = -static_cast<png_int_32>(p.width() * channels);
    std::vector<uint8_t> out(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = out.size();
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, stride, nullptr)) {
        error = std::string("EncodeToPNG failed: ") + image.message;
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

bool ImageConversion::LoadImage(Texture2D& texture, const std::vector<uint8_t>& data, bool markNonReadable) {
    return LoadImage(texture, data.data(), data.size(), markNonReadable);
}

namespace {

// Limits for decoding untrusted bytes: libpng allocates what a chunk declares, so a few bytes
// claiming a huge text chunk would otherwise cost gigabytes.
constexpr png_uint_32 kMaxSide = 1u << 16;
constexpr png_alloc_size_t kMaxChunkBytes = 8u << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 128;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// Every chunk's declared length must fit in the bytes given (and in PNG's 2^31 - 1 bound)
// before libpng sees them. An empty text means the layout is sound.
std::string CheckChunks(const uint8_t* data, size_t size) {
    if (size < sizeof kSignature || std::memcmp(data, kSignature, sizeof kSignature) != 0)
        return "no PNG signature";
    size_t pos = sizeof kSignature;
    while (pos < size) {
        if (size - pos < 8) return "the data ends inside a chunk header";
        const uint32_t length = BigEndian32(data + pos);
        const std::string type(reinterpret_cast<const char*>(data + pos + 4), 4);
        const size_t left = size - pos - 8;  // the chunk's data and its CRC
        if (length > 0x7FFFFFFFu || size_t{length} + 4 > left)
            return "chunk " + type + " declares " + std::to_string(length) + " bytes, more than the " +
                   std::to_string(left > 4 ? left - 4 : 0) + " left";
        pos += 12 + size_t{length};
        if (type == "IEND") return {};
    }
    return "no IEND chunk";
}

struct MemoryInput {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

struct Decoder {
    png_structp png = nullptr;
    png_infop info = nullptr;
    MemoryInput input{};
    char message[256] = {};
    png_uint_32 width = 0, height = 0;
    int channels = 0;
};

void ReadInput(png_structp png, png_bytep out, size_t count) {
    auto* in = static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > in->size - in->pos) png_error(png, "read past the end of the data");
    std::memcpy(out, in->data + in->pos, count);
    in->pos += count;
}

void OnError(png_structp png, png_const_charp message) {
    auto* d = static_cast<Decoder*>(png_get_error_ptr(png));
    std::snprintf(d->message, sizeof d->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// The two steps that may jump back on an error hold no C++ objects: a jump over a destructor
// would skip it.
bool ReadHeader(Decoder& d) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, &d.input, ReadInput);
    png_set_user_limits(d.png, kMaxSide, kMaxSide);
    png_set_chunk_malloc_max(d.png, kMaxChunkBytes);
    png_set_chunk_cache_max(d.png, kMaxAncillaryChunks);
    png_read_info(d.png, d.info);
    png_set_expand(d.png);  // palette to RGB, small grey depths to 8 bits, tRNS to alpha
    png_set_strip_16(d.png);
    png_set_gray_to_rgb(d.png);
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    d.width = png_get_image_width(d.png, d.info);
    d.height = png_get_image_height(d.png, d.info);
    d.channels = png_get_channels(d.png, d.info);
    return true;
}

bool ReadRows(Decoder& d, png_bytep* rows) {
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_read_image(d.png, rows);
    png_read_end(d.png, nullptr);
    return true;
}

}  // namespace

bool ImageConversion::TryLoadImage(Texture2D& texture, const uint8_t* data, size_t size, std::string& error,
                                   bool markNonReadable) {
    Decoded image;
    if (!TryDecode(data, size, image, error)) return false;
    LoadDecoded(texture, image, markNonReadable);
    return true;
}

bool ImageConversion::TryDecode(const uint8_t* data, size_t size, Decoded& out, std::string& error) {
    if (!data || size == 0) {
        error = "not a PNG image (no data)";
        return false;
    }
    if (std::string why = CheckChunks(data, size); !why.empty()) {
        error = "not a PNG image (" + why + ")";
        return false;
    }
    Decoder d;
    d.input = MemoryInput{data, size, 0};
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &d, OnError, OnWarning);
    if (d.png) d.info = png_create_info_struct(d.png);
    if (!d.png || !d.info) {
        png_destroy_read_struct(&d.png, &d.info, nullptr);
        error = "out of memory for the decoder";
        return false;
    }
    struct Cleanup {
        Decoder& d;
        ~Cleanup() { png_destroy_read_struct(&d.png, &d.info, nullptr); }
    } cleanup{d};
    if (!ReadHeader(d)) {
        error = std::string("not a PNG image (") + d.message + ")";
        return false;
    }
    const long long pixels = static_cast<long long>(d.width) * d.height;
    if (d.width == 0 || d.height == 0 || pixels > kMaxPixels || (d.channels != 3 && d.channels != 4)) {
        error = "image of " + std::to_string(d.width) + " x " + std::to_string(d.height) + " pixels refused";
        return false;
    }
    const bool alpha = d.channels == 4;
    const size_t stride = static_cast<size_t>(d.width) * d.channels;
    std::vector<uint8_t> buffer;
    std::vector<png_bytep> rows;
    try {
        buffer.resize(stride * d.height);
        rows.resize(d.height);
    } catch (const std::bad_alloc&) {
        error = "out of memory for the image";
        return false;
    }
    // Rows are stored bottom-up.
    for (png_uint_32 y = 0; y < d.height; ++y) rows[y] = buffer.data() + stride * (d.height - 1 - y);
    if (!ReadRows(d, rows.data())) {
        error = std::string("broken PNG image (") + d.message + ")";
        return false;
    }
    out.width = static_cast<int>(d.width);
    out.height = static_cast<int>(d.height);
    out.alpha = alpha;
    out.bytes = std::move(buffer);
    return true;
}

void ImageConversion::LoadDecoded(Texture2D& texture, const Decoded& image, bool markNonReadable) {
    texture.Reinitialize(image.width, image.height,
                         image.alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                         texture.mipmapCount() > 1);
    PixelBuffer& p = texture.pixelBuffer();
    std::memcpy(p.Row8(0), image.bytes.data(), image.bytes.size());
    texture.m_readable = true;
    texture.Apply(true, markNonReadable);
}

bool ImageConversion::LoadImage(Texture2D& texture, const uint8_t* data, size_t size, bool markNonReadable) {
    std::string error;
    if (TryLoadImage(texture, data, size, error, markNonReadable)) return true;
    Debug::LogError("LoadImage: " + error);
    return false;
}

}  // namespace Engine
