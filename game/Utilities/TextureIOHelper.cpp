#include "game/Utilities/TextureIOHelper.h"

#include <stdexcept>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/files/FileWorker.h"
#include "engine/render/ImageConversion.h"
#include "game/Utilities/FileHelper.h"
#include "game/Utilities/TextureConverter.h"

namespace Tarn::Utilities::TextureIOHelper {

namespace {

// The decoded picture of the file, or none with the reason in `error`.
std::shared_ptr<Engine::Texture2D> ReadPicture(const std::string& path, std::string& error) {
    std::string bytes;
    if (!Engine::AtomicFile::Read(path, bytes, &error)) return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    if (!Engine::ImageConversion::TryLoadImage(*texture, reinterpret_cast<const uint8_t*>(bytes.data()),
                                               bytes.size(), error))
        return nullptr;
    return texture;
}

}  // namespace

bool SaveTex2DPNG(const Engine::Texture2D* texture, const std::string& path) {
    if (!texture) {
        Engine::Debug::LogError("No texture to save to " + path);
        return false;
    }
    std::vector<uint8_t> bytes = Engine::ImageConversion::EncodeToPNG(*texture);
    if (bytes.empty()) return false;  // the encoder has logged why
    FileHelper::CreateDirectoryIfNotExist(path);
    std::string error;
    if (!Engine::AtomicFile::Write(
            path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &error)) {
        Engine::Debug::LogError("Failed to save " + path + ": " + error);
        return false;
    }
    return true;
}

std::shared_ptr<const PictureWrite> QueueTex2DPNG(const Engine::Texture2D* texture, const std::string& path) {
    if (!texture) {
        Engine::Debug::LogError("No texture to save to " + path);
        return nullptr;
    }
    auto write = std::make_shared<PictureWrite>();
    write->pixels = texture->pixelBuffer();
    write->format = texture->format();
    write->path = path;
    if (!texture->isReadable()) {
        write->error = "EncodeToPNG: texture '" + texture->name() + "' is not readable";
        write->done.store(true, std::memory_order_release);
        return write;
    }
    FileHelper::CreateDirectoryIfNotExist(path);
    // The job owns its own share of the write: nothing else of the game is touched off the loop.
    Engine::FileWorker::Post([write] {
        std::vector<uint8_t> bytes = Engine::ImageConversion::EncodePixelsToPNG(
            write->pixels, write->format == Engine::TextureFormat::RGB24, write->error);
        if (!bytes.empty()) {
            std::string error;
            write->ok = Engine::AtomicFile::Write(
                write->path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                &error);
            if (!write->ok) write->error = "Failed to save " + write->path + ": " + error;
        }
        write->done.store(true, std::memory_order_release);
    });
    return write;
}

Engine::Task<void> SaveTex2DPNGAsync(const Engine::Texture2D* texture, std::string path) {
    std::shared_ptr<const PictureWrite> write = QueueTex2DPNG(texture, path);
    if (!write) throw std::runtime_error("The picture was not written to " + path);
    co_await AwaitPictureWrite(std::move(write));
}

Engine::Task<void> AwaitPictureWrite(std::shared_ptr<const PictureWrite> write) {
    while (!write->IsDone()) co_await Engine::NextFrame{};
    // The worker is done with the pixels, and nothing reads them once the write is done.
    write->pixels = Engine::PixelBuffer();
    if (!write->ok) {
        Engine::Debug::LogError(write->error);
        throw std::runtime_error("The picture was not written to " + write->path);
    }
}

void WaitForPictureWrites() {
    Engine::FileWorker::Drain();
}

std::shared_ptr<Engine::Texture2D> TextureOf(const PictureWrite& write) {
    // What the file gives back: RGB for an RGB picture, RGBA otherwise, 8 bits a channel.
    const bool rgb = write.format == Engine::TextureFormat::RGB24;
    auto texture = std::make_shared<Engine::Texture2D>(
        write.pixels.width(), write.pixels.height(),
        rgb ? Engine::TextureFormat::RGB24 : Engine::TextureFormat::RGBA32);
    Engine::PixelBuffer& to = texture->pixelBuffer();
    if (to.layout() == write.pixels.layout()) {
        to = write.pixels;
    } else {
        for (int y = 0; y < to.height(); ++y)
            for (int x = 0; x < to.width(); ++x) to.Set32(x, y, write.pixels.Get32(x, y));
    }
    texture->Apply();
    return texture;
}

bool SaveRenTex2DPNG(const std::shared_ptr<Engine::RenderTexture>& renderTexture, const std::string& path) {
    if (!renderTexture) {
        Engine::Debug::LogError("No render texture to save to " + path);
        return false;
    }
    std::shared_ptr<Engine::Texture2D> copy = TextureConverter::RenderTex2Tex2D(renderTexture);
    return SaveTex2DPNG(copy.get(), path);
}

std::shared_ptr<Engine::Texture2D> LoadTex2D(const std::string& path) {
    std::string error;
    std::shared_ptr<Engine::Texture2D> texture = ReadPicture(path, error);
    if (!texture) Engine::Debug::LogError("Failed to load texture from " + path + ": " + error);
    return texture;
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DAsync(std::string path) {
    co_return LoadTex2D(path);
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> LoadTex2DViaWebRequest_Async(std::string filePath) {
    co_return LoadTex2D(filePath);
}

}  // namespace Tarn::Utilities::TextureIOHelper
