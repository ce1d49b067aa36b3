#include "game/Utilities/TextureIOHelper.h"

#include <stdexcept>

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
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

Engine::Task<void> SaveTex2DPNGAsync(const Engine::Texture2D* texture, std::string path) {
    if (!SaveTex2DPNG(texture, path)) throw std::runtime_error("The picture was not written to " + path);
    co_return;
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
