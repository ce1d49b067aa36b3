#pragma once
// Puts an equirectangular picture of the content pack in the scene's sky when it wakes, and takes
// it out again when it goes (unless another has put its own there since): the scene-wide sky
// would otherwise hold the last panorama's picture behind the home screen.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Material;

class PanoramaSky : public MonoBehaviour {
public:
    // A PNG file inside the content pack ("panoramas/Hall.png").
    std::string panorama;

    void Awake() override;
    void OnDestroy() override;
    // Loads the picture and makes it the sky; false (logged) when it cannot be read.
    static bool Apply(const std::string& path);

private:
    std::weak_ptr<Material> m_applied;  // the sky this one put in place
};

}  // namespace Engine
