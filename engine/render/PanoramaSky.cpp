/*
 * Loads a picture file from the content pack's folder, wraps it in a panorama material and makes
 * that the scene-wide skybox. Awake keeps a weak reference to the material it put there, and
 * OnDestroy clears the sky only while that same material is still in place. Apply called on its
 * own leaves no such record.
 */
#include "engine/render/PanoramaSky.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"

namespace Engine {

void PanoramaSky::Awake() {
    if (!panorama.empty() && Apply(panorama)) m_applied = RenderSettings::skybox();
}

void PanoramaSky::OnDestroy() {
    const std::shared_ptr<Material> applied = m_applied.lock();
    if (applied && RenderSettings::skybox() == applied) RenderSettings::SetSkybox(nullptr);
}

bool PanoramaSky::Apply(const std::string& path) {
    // Two dots in a row are refused anywhere in the path, even inside a file name.
    if (!ContentPack::IsMounted() || path.find("..") != std::string::npos) {
        Debug::LogError("PanoramaSky: no content pack file " + path);
        return false;
    }
    std::ifstream in(ContentPack::Folder() + "/" + path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto texture = std::make_shared<Texture2D>(2, 2);
    if (bytes.empty() || !ImageConversion::LoadImage(*texture, bytes)) {
        Debug::LogError("PanoramaSky: cannot read " + path);
        return false;
    }
    // Named by its file ("Hall" for panoramas/Hall.png), as the frames' draw lists name pictures.
    texture->SetName(std::filesystem::path(path).stem().string());
    // Reached only after a successful load, so a failed one leaves the current sky alone.
    RenderSettings::SetSkybox(RenderSettings::CreatePanoramaMaterial(texture));
    return true;
}

}  // namespace Engine
