#pragma once
// The long-exposure volume setting: how much of the previous frame stays in the picture. The
// camera's long-exposure controller switches it on (strength 0.99) and off; LongExposurePass
// draws it.
#include "engine/render/volume/VolumeComponent.h"

class LongExposure : public Engine::VolumeComponent {
public:
    Engine::ClampedFloatParameter exposureStrength{0.0f, 0.0f, 1.0f};

    bool IsActive() const override { return active && exposureStrength.value() > 0.0f; }
    bool IsTileCompatible() const override { return false; }
    static void Reflect(Engine::TypeBuilder<LongExposure>& t);

protected:
    void ListParameters(std::vector<Engine::VolumeParameterBase*>& out) override;
};

inline const Engine::AutoRegister<LongExposure> kLongExposureType;
