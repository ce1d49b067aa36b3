/*
 * Encodes textures to PNG and loads them back, checking pixels, format, row order and repeatable
 * output, and feeds the loader damaged or hand-built files that it must refuse. To avoid testing
 * the encoder only against its own decoder, some files are read or written with libpng directly.
 * Small helpers assemble PNG chunks byte by byte, so a test can declare a false length while the
 * checksum stays correct. A refused file must leave one error in the log and the target texture as
 * it was.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>

#include "engine/core/Debug.h"
#include "engine/render/ImageConversion.h"

using namespace Engine;

namespace {
// A 3 x 2 image: bottom row red, green, blue; top row translucent white, black, grey.
std::shared_ptr<Texture2D> MakeImage(TextureFormat format) {
    auto t = std::make_shared<Texture2D>(3, 2, format);
    // Pixels are given bottom row first, left to right, whereas a PNG stores its top row first;
    // the translucent white is therefore the first pixel in the file.
    t->SetPixels({Color::red(), Color::green(), Color::blue(), Color(1, 1, 1, 0.4f), Color::black(),
                  Color(Color32{128, 128, 128, 255})});
    return t;
}

// The first (top) row of a PNG as RGBA bytes, read by libpng directly.
std::vector<uint8_t> TopRow(const std::vector<uint8_t>& png, png_uint_32& width, png_uint_32& format) {
    png_image image;
    // libpng's simplified interface expects a zeroed structure with the version set before reading
    // begins.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The file's own format has to be copied out here, because the field is overwritten below to
    // request RGBA output.
    format = image.format;
    width = image.width;
    image.format = PNG_FORMAT_RGBA;
    // The buffer size is computed from the requested format, so this must come after that format
    // is set.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    return std::vector<uint8_t>(pixels.begin(), pixels.begin() + width * 4);
}
}  // namespace

TEST(ImageConversionTest, RoundTripsKeepPixelsFormatAndOrientation) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        auto original = MakeImage(format);
        std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*original);
        ASSERT_FALSE(png.empty());

        png_uint_32 width = 0, pngFormat = 0;
        std::vector<uint8_t> top = TopRow(png, width, pngFormat);
        EXPECT_EQ(3u, width);
        // Alpha is written only for the format that has it.
        EXPECT_EQ(format == TextureFormat::RGBA32, (pngFormat & PNG_FORMAT_FLAG_ALPHA) != 0);
        // The file starts with the top row, as PNG files do.
        EXPECT_EQ(255, top[0]);
        // An alpha of 0.4 is stored as 0.4 x 255 = 102; RGB24 drops it, and libpng fills in 255.
        EXPECT_EQ(format == TextureFormat::RGBA32 ? 102 : 255, top[3]);

        // Starts with another size on purpose: loading must replace the dimensions and choose the
        // format from the file.
        Texture2D loaded(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
        EXPECT_EQ(format, loaded.format());
        ASSERT_EQ(3, loaded.width());
        ASSERT_EQ(2, loaded.height());
        EXPECT_EQ(original->GetPixels32(), loaded.GetPixels32());
    }
}

TEST(ImageConversionTest, LargePicturesCompressedInBandsReadBackWholeAndTheSameEveryTime) {
    // Heights below, at and past the band sizes, odd widths, and noise that barely compresses
    // beside flat runs that compress to nearly nothing.
    const struct {
        int width, height;
        TextureFormat format;
    } cases[] = {{1, 1, TextureFormat::RGB24},    {5, 255, TextureFormat::RGBA32},
                 {7, 256, TextureFormat::RGB24},  {301, 515, TextureFormat::RGBA32},
                 {640, 360, TextureFormat::RGB24}, {1280, 720, TextureFormat::RGBA32}};
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    uint32_t seed = 12345;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Texture2D picture(c.width, c.height, c.format);
        std::vector<Color32> pixels(static_cast<size_t>(c.width) * static_cast<size_t>(c.height));
        for (size_t i = 0; i < pixels.size(); ++i) {
            // The unsigned multiplication wraps modulo 2^32, which is well defined, and the seed
            // carries on from one picture to the next.
            seed = seed * 1664525u + 1013904223u;
            // Dividing the index by the width gives the row, so rows 0, 3, 6 and so on are flat.
            // In the noisy rows alpha is forced to 255 for RGB24, which cannot store it and would
            // otherwise fail the comparison after loading.
            const bool flat = (i / static_cast<size_t>(c.width)) % 3 == 0;
            pixels[i] = flat ? Color32{10, 20, 30, 255}
                             : Color32{static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                                       static_cast<uint8_t>(seed >> 8),
                                       c.format == TextureFormat::RGB24 ? uint8_t{255} : static_cast<uint8_t>(seed)};
        }
        picture.SetPixels32(pixels);
        std::vector<uint8_t> png = ImageConversion::EncodeToPNG(picture);
        ASSERT_FALSE(png.empty());
        // Encoding the same picture again must give identical bytes, so the way the bands are
        // processed may not show in the file.
        EXPECT_EQ(png, ImageConversion::EncodeToPNG(picture));
        Texture2D loaded(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
        ASSERT_EQ(c.width, loaded.width());
        ASSERT_EQ(c.height, loaded.height());
        EXPECT_EQ(c.format, loaded.format());
        EXPECT_TRUE(loaded.GetPixels32() == pixels);
    }
}

TEST(ImageConversionTest, FloatTexturesAreWrittenAsEightBitRgba) {
    Texture2D hdr(1, 1, TextureFormat::RGBAFloat);
    hdr.SetPixel(0, 0, Color(2.0f, 0.2f, -1.0f, 1.0f));
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, ImageConversion::EncodeToPNG(hdr)));
    // Values outside 0 to 1 are clamped, so 2.0 becomes 255 and -1.0 becomes 0, while 0.2 x 255 =
    // 51.
    EXPECT_EQ((Color32{255, 51, 0, 255}), loaded.GetPixels32()[0]);
}

TEST(ImageConversionTest, BadBytesAreRejectedWithALogLineAndTheTextureKept) {
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*MakeImage(TextureFormat::RGBA32));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> flipped = png;
    // The signature and header chunk fill the first 33 bytes and the closing IEND chunk the last
    // 12. Both stay intact, so the file still looks like a PNG from the outside and the damage is
    // met further in.
    for (size_t i = 40; i < flipped.size() - 12; ++i) flipped[i] ^= 0x5A;  // image data scrambled
    const std::vector<uint8_t> cases[] = {{}, {'n', 'o', 't', ' ', 'p', 'n', 'g'}, truncated, flipped};
    for (const auto& bytes : cases) {
        Texture2D target(4, 4);
        target.SetPixel(0, 0, Color::red());
        // A new capture for each case makes the count of one error apply to that case alone.
        LogCapture log;
        EXPECT_FALSE(ImageConversion::LoadImage(target, bytes));
        EXPECT_EQ(1u, log.Count(LogType::Error));
        EXPECT_TRUE(log.Contains(LogType::Error, "LoadImage"));
        EXPECT_EQ(4, target.width());
        // Size and content must both survive, so a failed load may not resize or clear the target
        // first.
        EXPECT_EQ(Color::red(), target.GetPixel(0, 0));
    }
}

TEST(ImageConversionTest, LoadingCanDropCpuAccessAndAnUnreadableTextureIsNotEncoded) {
    Texture2D t(1, 1);
    ASSERT_TRUE(
        ImageConversion::LoadImage(t, ImageConversion::EncodeToPNG(*MakeImage(TextureFormat::RGB24)), true));
    // The last argument of LoadImage, true here, gives up the CPU copy of the pixels once they are
    // loaded.
    EXPECT_FALSE(t.isReadable());
    LogCapture log;
    // With no pixels to read, encoding reports an error and returns an empty result instead of
    // throwing.
    EXPECT_TRUE(ImageConversion::EncodeToPNG(t).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "not readable"));
}

namespace {
// The CRC-32 that PNG uses for its chunks, computed bit by bit. The mask 0u - (c & 1u) is all ones
// when the lowest bit is set and zero otherwise, so the polynomial is mixed in without a branch.
// Reading the bytes as unsigned char keeps values above 127 from being sign-extended.
uint32_t Crc(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}
// PNG stores integers with the highest byte first: 30 becomes the bytes 0, 0, 0, 30.
std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}
// A chunk with `length` declared (the real data length unless given) and a correct CRC.
std::string Chunk(const std::string& type, const std::string& data, int64_t declared = -1) {
    // The checksum covers the type and data but not the length, so a false length does not spoil
    // it. The declared length is 64 bits wide so that 0x80000000 stays positive and is not taken
    // for the -1 that means "use the real size".
    std::string body = type + data;
    return Be32(declared < 0 ? static_cast<uint32_t>(data.size()) : static_cast<uint32_t>(declared)) + body +
           Be32(Crc(body));
}
std::string Header(uint32_t width, uint32_t height) {
    // The explicit lengths matter: the second literal contains zero bytes, which would otherwise
    // end the string early. Signature and chunk come to 8 + 4 + 4 + 13 + 4 = 33 bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           Chunk("IHDR", Be32(width) + Be32(height) + std::string("\x08\x02\x00\x00\x00", 5));
}
std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}
}  // namespace

TEST(ImageConversionTest, DeclaredSizesBeyondTheInputOrTheLimitsAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* log;
    };
    // Each case names a fragment its error must contain, tying the refusal to a reason where the
    // fragment is specific. In the second case 30 bytes are declared but only 26 remain after the
    // chunk's type: 10 of data, 4 of checksum and 12 of IEND. The 60000 x 60000 header asks for
    // 3.6 billion pixels.
    const Case cases[] = {
        // 41 bytes whose text chunk claims 1.6 GB.
        {"huge text chunk", Header(1, 1) + Be32(1600000000u) + "tEXt", "declares 1600000000 bytes"},
        {"chunk past the end", Header(1, 1) + Chunk("IDAT", std::string(10, 'x'), 30) + Chunk("IEND", ""),
         "chunk IDAT declares 30 bytes"},
        {"length over 2^31", Header(1, 1) + Chunk("IDAT", "", 0x80000000u) + Chunk("IEND", ""), "declares"},
        {"too wide", Header(100000, 1) + Chunk("IEND", ""), "LoadImage"},
        {"too many pixels", Header(60000, 60000) + Chunk("IEND", ""), "LoadImage"},
        {"no end", Header(1, 1), "no IEND"},
    };
    // The 33 header bytes plus a length and a type, 4 each: the claimed text itself is entirely
    // absent.
    ASSERT_EQ(41u, cases[0].bytes.size());
    for (const auto& c : cases) {
        Texture2D target(2, 2);
        LogCapture log;
        EXPECT_FALSE(ImageConversion::LoadImage(target, Bytes(c.bytes))) << c.name;
        EXPECT_EQ(1u, log.Count(LogType::Error)) << c.name;
        EXPECT_TRUE(log.Contains(LogType::Error, c.log)) << c.name;
        EXPECT_EQ(2, target.width()) << c.name;
    }
}

TEST(ImageConversionTest, GreyAndGreyAlphaFilesLoadAsColour) {
    struct Case {
        png_uint_32 format;
        TextureFormat loaded;
    };
    for (const Case& c :
         {Case{PNG_FORMAT_GRAY, TextureFormat::RGB24}, Case{PNG_FORMAT_GA, TextureFormat::RGBA32}}) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = 2;
        image.height = 1;
        image.format = c.format;
        // The same bytes serve both formats. As grey they start with the two pixels 10 and 200; as
        // grey with alpha they are the pairs (10, 200) and (30, 100). The first pixel is therefore
        // grey 10 either way, with alpha 200 only in the second format.
        const uint8_t pixels[] = {10, 200, 30, 100};
        // The buffer is sized for the worst case; the write then stores the real length in size,
        // and the resize cuts off the unused tail.
        std::vector<uint8_t> png(PNG_IMAGE_PNG_SIZE_MAX(image));
        png_alloc_size_t size = png.size();
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, pixels, 0, nullptr));
        png.resize(size);
        Texture2D t(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(t, png));
        EXPECT_EQ(c.loaded, t.format());
        const Color32 first = t.GetPixels32()[0];
        // The single grey value has to be copied into the colour channels.
        EXPECT_EQ(first.r, 10);
        EXPECT_EQ(first.g, 10);
        EXPECT_EQ(first.a, c.format == PNG_FORMAT_GA ? 200 : 255);
    }
}
