#include "engine/render/ImageConversion.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

// A PNG chunk: length, type, data, and the CRC of type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size, uint32_t crc) {
    auto put32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    put32(static_cast<uint32_t>(size));
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    put32(crc);
}

uint32_t ChunkCrc(const char type[4], const uint8_t* data, size_t size) {
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    // No data: crc32 of a null buffer would give the starting value instead.
    return static_cast<uint32_t>(size ? crc32_z(crc, data, size) : crc);
}

// One band of rows, filtered (type 0: none) and deflated as a piece of the image's one zlib
// stream: the pieces before the last end on a byte boundary (a sync flush), each starts with the
// previous band's last 32 KiB as its dictionary, as if one compressor had run through them all.
struct Band {
    int firstRow = 0, rows = 0;
    std::vector<uint8_t> raw, packed;
    uLong adler = 1;
    bool ok = false;
};

void PackBand(Band& band, const std::vector<uint8_t>* dictionary, bool last) {
    band.adler = adler32_z(1, band.raw.data(), band.raw.size());
    z_stream z{};
    // Level 3 and no row filters: photos are written often, read rarely, and must not keep the
    // record that lists them waiting.
    if (deflateInit2(&z, 3, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    if (dictionary && !dictionary->empty()) {
        const size_t keep = std::min<size_t>(dictionary->size(), 32768);
        deflateSetDictionary(&z, dictionary->data() + dictionary->size() - keep, static_cast<uInt>(keep));
    }
    band.packed.resize(deflateBound(&z, band.raw.size()) + 16);
    z.next_in = band.raw.data();
    z.avail_in = static_cast<uInt>(band.raw.size());
    z.next_out = band.packed.data();
    z.avail_out = static_cast<uInt>(band.packed.size());
    const int done = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? done == Z_STREAM_END : done == Z_OK && z.avail_in == 0;
    band.packed.resize(band.packed.size() - z.avail_out);
    deflateEnd(&z);
}

// The rows of the band from `firstRow`, each after its filter byte (0: none).
void FilterRows(std::vector<uint8_t>& raw, const uint8_t* pixels, int width, int height, int channels,
                int firstRow, int rows) {
    const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels);
    raw.resize(static_cast<size_t>(rows) * (rowBytes + 1));
    uint8_t* at = raw.data();
    for (int r = 0; r < rows; ++r) {
        // Rows are stored bottom-up: the image's first row is the buffer's last.
        const int y = height - 1 - (firstRow + r);
        *at++ = 0;
        std::memcpy(at, pixels + static_cast<size_t>(y) * rowBytes, rowBytes);
        at += rowBytes;
    }
}

// Bands are compressed side by side; their number depends only on the picture's height, so the
// same pixels always give the same file.
std::vector<uint8_t> WritePNG(const uint8_t* pixels, int width, int height, int channels, std::string& error) {
    if (width <= 0 || height <= 0 || width > (1 << 24) || height > (1 << 24)) {
        error = "EncodeToPNG failed: no pixels to encode";
        return {};
    }
    const int bands = std::clamp(height / 128, 1, 4);
    std::vector<Band> band(static_cast<size_t>(bands));
    for (int i = 0, row = 0; i < bands; ++i) {
        Band& b = band[static_cast<size_t>(i)];
        b.firstRow = row;
        b.rows = height / bands + (i < height % bands ? 1 : 0);
        row += b.rows;
    }
    // A band's dictionary is the end of the rows before it, which its own thread filters again.
    auto pack = [&](int i) {
        Band& b = band[static_cast<size_t>(i)];
        FilterRows(b.raw, pixels, width, height, channels, b.firstRow, b.rows);
        std::vector<uint8_t> before;
        if (i > 0) {
            const size_t rowBytes = static_cast<size_t>(width) * static_cast<size_t>(channels) + 1;
            const int rows = static_cast<int>(
                std::min<size_t>(static_cast<size_t>(band[static_cast<size_t>(i) - 1].rows),
                                 (32768 + rowBytes - 1) / rowBytes));
            FilterRows(before, pixels, width, height, channels, b.firstRow - rows, rows);
        }
        PackBand(b, i > 0 ? &before : nullptr, i == bands - 1);
    };
    std::vector<std::thread> threads;
    int started = 0;
    try {
        for (int i = 1; i < bands; ++i, ++started) threads.emplace_back(pack, i);
    } catch (const std::system_error&) {
        // No thread to be had: the rest are packed here.
    }
    pack(0);
    for (int i = started + 1; i < bands; ++i) pack(i);
    for (std::thread& t : threads) t.join();

    std::vector<uint8_t> idat;
    size_t packed = 2 + 4;
    for (const Band& b : band) {
        if (!b.ok) {
            error = "EncodeToPNG failed: the compressor refused the pixels";
            return {};
        }
        packed += b.packed.size();
    }
    idat.reserve(packed);
    idat.push_back(0x78);  // deflate, 32 KiB window
    idat.push_back(0x5E);  // level 2 to 5, no preset dictionary (the header's check bits included)
    uLong adler = 1;
    for (const Band& b : band) {
        idat.insert(idat.end(), b.packed.begin(), b.packed.end());
        adler = adler32_combine(adler, b.adler, static_cast<z_off_t>(b.raw.size()));
    }
    for (int shift = 24; shift >= 0; shift -= 8) idat.push_back(static_cast<uint8_t>(adler >> shift));

    static const uint8_t kSignature[8] = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
    uint8_t header[13];
    auto be32 = [](uint8_t* at, uint32_t v) {
        at[0] = static_cast<uint8_t>(v >> 24);
        at[1] = static_cast<uint8_t>(v >> 16);
        at[2] = static_cast<uint8_t>(v >> 8);
        at[3] = static_cast<uint8_t>(v);
    };
    be32(header, static_cast<uint32_t>(width));
    be32(header + 4, static_cast<uint32_t>(height));
    header[8] = 8;                       // bits per channel
    header[9] = channels == 3 ? 2 : 6;  // RGB or RGBA
    header[10] = header[11] = header[12] = 0;  // deflate, the five row filters, no interlacing
    std::vector<uint8_t> out;
    out.reserve(8 + 25 + 12 + idat.size() + 12);
    out.insert(out.end(), kSignature, kSignature + 8);
    PutChunk(out, "IHDR", header, sizeof header, ChunkCrc("IHDR", header, sizeof header));
    PutChunk(out, "IDAT", idat.data(), idat.size(), ChunkCrc("IDAT", idat.data(), idat.size()));
    PutChunk(out, "IEND", nullptr, 0, ChunkCrc("IEND", nullptr, 0));
    return out;
}

}  // namespace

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

    return WritePNG(pixels, p.width(), p.height(), channels, error);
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
