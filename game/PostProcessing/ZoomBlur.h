#pragma once
// The zoom-blur volume setting: a radial blur toward a point of the screen, drawn by ZoomBlurPass
// and usually driven by a ZoomBlurController.
#include "engine/render/volume/VolumeComponent.h"

class ZoomBlur : public Engine::VolumeComponent {
public:
    Engine::FloatParameter focusPower{0.0f};
    Engine::IntParameter focusDetail{5};
    // Pixels from the centre of the screen.
    Engine::Vector2Parameter focusScreenPosition{Engine::Vector2(0, 0)};
    // The screen width the power is tuned for.
    Engine::IntParameter referenceResolutionX{1334};

    bool IsActive() const override { return focusPower.value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
    static void Reflect(Engine::TypeBuilder<ZoomBlur>& t);

protected:
    void ListParameters(std::vector<Engine::VolumeParameterBase*>& out) override;
};

inline const Engine::AutoRegister<ZoomBlur> kZoomBlurType;
