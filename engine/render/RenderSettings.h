#pragma once
// Scene-wide render settings: the sky cameras clear to.
//
// A sky material shows an equirectangular panorama: "_MainTex" holds the image (longitude 0,
// straight ahead along +z, in the middle column, +90 degrees to the right (+x) at three
// quarters; latitude +90 in the top row), "_Rotation" turns it about the up axis in degrees
// (content moves to the right), "_Tint" multiplies it (white when absent) and "_Exposure"
// scales it (1 when absent).
#include <memory>

#include "engine/loop/WorldReset.h"
#include "engine/render/Material.h"

namespace Engine {

class RenderSettings {
public:
    static const std::shared_ptr<Material>& skybox() { return s_skybox; }
    static void SetSkybox(std::shared_ptr<Material> m) { s_skybox = std::move(m); }
    // A sky material over a panorama image.
    static std::shared_ptr<Material> CreatePanoramaMaterial(std::shared_ptr<Texture> panorama) {
        auto m = std::make_shared<Material>("Skybox/Panoramic");
        m->SetMainTexture(std::move(panorama));
        return m;
    }

private:
    static inline std::shared_ptr<Material> s_skybox;
    [[maybe_unused]] static inline const bool s_reset = WorldReset::Register([] { s_skybox.reset(); });
};

}  // namespace Engine
