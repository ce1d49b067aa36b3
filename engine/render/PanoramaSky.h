#pragma once
// Puts an equirectangular picture of the content pack in the scene's sky when it wakes.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class PanoramaSky : public MonoBehaviour {
public:
    // A PNG file inside the content pack ("panoramas/Hall.png").
    std::string panorama;

    void Awake() override;
    // Loads the picture and makes it the sky; false (logged) when it cannot be read.
    static bool Apply(const std::string& path);
};

}  // namespace Engine
