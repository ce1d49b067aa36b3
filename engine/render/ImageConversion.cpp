#include "engine/render/ImageConversion.h"

#include <png.h>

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
    const PixelBuffer& p = texture.pixelBuffer();
    const bool rgb = texture.format() == TextureFormat::RGB24;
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
        Debug::LogError(std::string("EncodeToPNG failed: ") + image.message);
        png_image_free(&image);
        return {};
    }
    out.resize(size);
    return out;
}

bool ImageConversion::LoadImage(Texture2D& texture, const std::vector<uint8_t>& data, bool markNonReadable) {
    return LoadImage(texture, data.data(), data.size(), markNonReadable);
}

bool ImageConversion::LoadImage(Texture2D& texture, const uint8_t* data, size_t size, bool markNonReadable) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!data || size == 0 || !png_image_begin_read_from_memory(&image, data, size)) {
        Debug::LogError(std::string("LoadImage: not a PNG image (") +
                        (data && size ? image.message : "no data") + ")");
        png_image_free(&image);
        return false;
    }
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    const long long pixels = static_cast<long long>(image.width) * image.height;
    if (image.width == 0 || image.height == 0 || pixels > kMaxPixels) {
        Debug::LogError("LoadImage: image of " + std::to_string(image.width) + " x " +
                        std::to_string(image.height) + " pixels refused");
        png_image_free(&image);
        return false;
    }
    image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    const int channels = alpha ? 4 : 3;
    std::vector<uint8_t> buffer;
    try {
        buffer.resize(PNG_IMAGE_SIZE(image));
    } catch (const std::bad_alloc&) {
        Debug::LogError("LoadImage: out of memory for the image");
        png_image_free(&image);
        return false;
    }
    const png_int_32 stride = -static_cast<png_int_32>(image.width * channels);
    if (!png_image_finish_read(&image, nullptr, buffer.data(), stride, nullptr)) {
        Debug::LogError(std::string("LoadImage: broken PNG image (") + image.message + ")");
        png_image_free(&image);
        return false;
    }
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    png_image_free(&image);
    texture.Reinitialize(w, h, alpha ? TextureFormat::RGBA32 : TextureFormat::RGB24,
                         texture.mipmapCount() > 1);
    PixelBuffer& p = texture.pixelBuffer();
    std::memcpy(p.Row8(0), buffer.data(), buffer.size());
    texture.m_readable = true;
    texture.Apply(true, markNonReadable);
    return true;
}

}  // namespace Engine
