#include "game/Utilities/TextureIOHelper.h"

#include "engine/core/Debug.h"
#include "engine/files/AtomicFile.h"
#include "engine/render/ImageConversion.h"
#include "game/Utilities/FileHelper.h"

namespace Tarn::Utilities::TextureIOHelper {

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

bool SaveTex2DPNGAsync(const Engine::Texture2D* texture, const std::string& path) {
    return SaveTex2DPNG(texture, path);
}

}  // namespace Tarn::Utilities::TextureIOHelper
