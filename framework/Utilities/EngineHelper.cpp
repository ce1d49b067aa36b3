#include "framework/Utilities/EngineHelper.h"

#include <filesystem>
#include <fstream>

#include "engine/render/ImageConversion.h"
#include "engine/ui/Screen.h"

namespace Basalt::EngineHelper {

using namespace Engine;
namespace fs = std::filesystem;

std::shared_ptr<Texture2D> CreateTexture(Color color) {
    auto texture = std::make_shared<Texture2D>(60, 60, TextureFormat::RGBA32);
    texture->SetPixels32(std::vector<Color32>(3600, static_cast<Color32>(color)));
    texture->wrapMode = TextureWrapMode::Clamp;
    texture->Apply();
    return texture;
}

Routine Screenshot(std::string path, std::function<void()> callback) {
    co_await EndOfFrame{};
    const int w = Screen::width(), h = Screen::height();
    Texture2D shot(w, h, TextureFormat::RGB24, true);
    shot.ReadPixels(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), 0, 0);
    shot.Apply();
    std::vector<uint8_t> png = ImageConversion::EncodeToPNG(shot);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (out)
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        if (!out) throw FileWriteException("Could not write the screenshot to " + path);
    }
    if (callback) callback();
}

std::vector<std::string> GetFiles(const std::string& folder, const std::string& txt) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::string p = e.path().string();
        bool meta = p.size() >= 5 && p.compare(p.size() - 5, 5, ".meta") == 0;
        if (!meta && p.find(txt) != std::string::npos) out.push_back(std::move(p));
    }
    return out;
}

std::vector<std::string> GetFilesByExt(const std::string& folder, const std::vector<std::string>& extName) {
    std::vector<std::string> out;
    for (const fs::directory_entry& e :
         fs::recursive_directory_iterator(fs::current_path().string() + "/" + folder)) {
        if (!e.is_regular_file()) continue;
        std::string ext = e.path().extension().string();
        // A name like ".gitignore" has no extension for the file system, but one here.
        std::string name = e.path().filename().string();
        if (ext.empty() && !name.empty() && name.front() == '.') ext = name;
        if (std::find(extName.begin(), extName.end(), ext) != extName.end()) out.push_back(e.path().string());
    }
    return out;
}

std::vector<std::string> GetPrefabs(const std::string& folder) {
    return GetFiles(folder, "prefab");
}

}  // namespace Basalt::EngineHelper
