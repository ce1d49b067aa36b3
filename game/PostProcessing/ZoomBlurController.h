#pragma once
// Drives a profile's ZoomBlur from its own values every frame. The values are written as plain
// values: whether they win over other volumes is the override state authored in the profile.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"
#include "engine/render/volume/VolumeProfile.h"

class ZoomBlur;

class ZoomBlurController : public Engine::MonoBehaviour {
public:
    std::shared_ptr<Engine::VolumeProfile> volumeProfile;
    float focusPower = 10;
    int focusDetail = 5;
    int referenceResolutionX = 1334;
    Engine::Vector2 focusScreenPosition{0, 0};

    void Update() override;
    static void Reflect(Engine::TypeBuilder<ZoomBlurController>& t);

private:
    // The profile's setting, looked up once (again each frame while missing).
    ZoomBlur* zoomBlur = nullptr;
    std::shared_ptr<Engine::VolumeProfile> m_lookedUpIn;
};

inline const Engine::RegisterComponent<ZoomBlurController> kZoomBlurControllerComponent;
