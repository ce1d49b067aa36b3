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
    t->SetPixels({Color::red(), Color::green(), Color::blue(), Color(1, 1, 1, 0.4f), Color::black(),
                  Color(Color32{128, 128, 128, 255})});
    return t;
}

// The first (top) row of a PNG as RGBA bytes, read by libpng directly.
std::vector<uint8_t> TopRow(const std::vector<uint8_t>& png, png_uint_32& width, png_uint_32& format) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    format = image.format;
    width = image.width;
    image.format = PNG_FORMAT_RGBA;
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
        EXPECT_EQ(format == TextureFormat::RGBA32, (pngFormat & PNG_FORMAT_FLAG_ALPHA) != 0);
        // The file starts with the top row, as PNG files do.
        EXPECT_EQ(255, top[0]);
        EXPECT_EQ(format == TextureFormat::RGBA32 ? 102 : 255, top[3]);

        Texture2D loaded(1, 1);
        ASSERT_TRUE(ImageConversion::LoadImage(loaded, png));
        EXPECT_EQ(format, loaded.format());
        ASSERT_EQ(3, loaded.width());
        ASSERT_EQ(2, loaded.height());
        EXPECT_EQ(original->GetPixels32(), loaded.GetPixels32());
    }
}

TEST(ImageConversionTest, FloatTexturesAreWrittenAsEightBitRgba) {
    Texture2D hdr(1, 1, TextureFormat::RGBAFloat);
    hdr.SetPixel(0, 0, Color(2.0f, 0.2f, -1.0f, 1.0f));
    Texture2D loaded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(loaded, ImageConversion::EncodeToPNG(hdr)));
    EXPECT_EQ((Color32{255, 51, 0, 255}), loaded.GetPixels32()[0]);
}

TEST(ImageConversionTest, BadBytesAreRejectedWithALogLineAndTheTextureKept) {
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(*MakeImage(TextureFormat::RGBA32));
    std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
    std::vector<uint8_t> flipped = png;
    for (size_t i = 40; i < flipped.size() - 12; ++i) flipped[i] ^= 0x5A;  // image data scrambled
    const std::vector<uint8_t> cases[] = {{}, {'n', 'o', 't', ' ', 'p', 'n', 'g'}, truncated, flipped};
    for (const auto& bytes : cases) {
        Texture2D target(4, 4);
        target.SetPixel(0, 0, Color::red());
        LogCapture log;
        EXPECT_FALSE(ImageConversion::LoadImage(target, bytes));
        EXPECT_EQ(1u, log.Count(LogType::Error));
        EXPECT_TRUE(log.Contains(LogType::Error, "LoadImage"));
        EXPECT_EQ(4, target.width());
        EXPECT_EQ(Color::red(), target.GetPixel(0, 0));
    }
}

TEST(ImageConversionTest, LoadingCanDropCpuAccessAndAnUnreadableTextureIsNotEncoded) {
    Texture2D t(1, 1);
    ASSERT_TRUE(
        ImageConversion::LoadImage(t, ImageConversion::EncodeToPNG(*MakeImage(TextureFormat::RGB24)), true));
    EXPECT_FALSE(t.isReadable());
    LogCapture log;
    EXPECT_TRUE(ImageConversion::EncodeToPNG(t).empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "not readable"));
}
