#pragma once
// The post-processing effects the engine draws itself (the software post chain): depth of field,
// colour adjustments and film grain. Games add effects of their own by deriving VolumeComponent
// and drawing them in a render pass.
#include "engine/reflection/EnumInfo.h"
#include "engine/render/volume/VolumeComponent.h"

namespace Engine {

// Physical is the camera-lens mode: focus distance (scene units), focal length (mm), f-number.
enum class DepthOfFieldMode { Off = 0, Gaussian = 1, Bokeh = 2 };

}  // namespace Engine

template <>
struct Engine::EnumInfo<Engine::DepthOfFieldMode> {
    using enum Engine::DepthOfFieldMode;
    static constexpr EnumEntry<Engine::DepthOfFieldMode> entries[] = {
        {"Off", Off}, {"Gaussian", Gaussian}, {"Bokeh", Bokeh}};
};

namespace Engine {

class DepthOfFieldModeParameter : public VolumeParameter<DepthOfFieldMode> {
public:
    using VolumeParameter<DepthOfFieldMode>::VolumeParameter;
    static void Reflect(TypeBuilder<DepthOfFieldModeParameter>& t) {
        t.Base<VolumeParameter<DepthOfFieldMode>>();
    }
};

class DepthOfField : public VolumeComponent {
public:
    DepthOfFieldModeParameter mode{DepthOfFieldMode::Off};
    MinFloatParameter focusDistance{10.0f, 0.1f};
    ClampedFloatParameter focalLength{50.0f, 1.0f, 300.0f};
    ClampedFloatParameter aperture{5.6f, 1.0f, 32.0f};

    bool IsActive() const override { return active && mode.value() != DepthOfFieldMode::Off; }
    static void Reflect(TypeBuilder<DepthOfField>& t);

protected:
    void ListParameters(std::vector<VolumeParameterBase*>& out) override;
};

class ColorAdjustments : public VolumeComponent {
public:
    // Stops: the linear colour is multiplied by 2^postExposure.
    FloatParameter postExposure{0.0f};

    bool IsActive() const override { return active && postExposure.value() != 0.0f; }
    static void Reflect(TypeBuilder<ColorAdjustments>& t);

protected:
    void ListParameters(std::vector<VolumeParameterBase*>& out) override;
};

class FilmGrain : public VolumeComponent {
public:
    ClampedFloatParameter intensity{0.0f, 0.0f, 1.0f};

    bool IsActive() const override { return active && intensity.value() > 0.0f; }
    static void Reflect(TypeBuilder<FilmGrain>& t);

protected:
    void ListParameters(std::vector<VolumeParameterBase*>& out) override;
};

inline const AutoRegister<DepthOfField> kDepthOfFieldType;
inline const AutoRegister<ColorAdjustments> kColorAdjustmentsType;
inline const AutoRegister<FilmGrain> kFilmGrainType;

}  // namespace Engine
