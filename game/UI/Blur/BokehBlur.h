#pragma once
// A golden-angle spiral bokeh blur: `Iteration` taps, each turned from the last by the golden
// angle, within a radius that show and hide animate between 0 and `BlurRadius`.
#include "engine/math/Vector4.h"
#include "game/UI/Blur/BlurStyle.h"

namespace Tarn::UI {

class BokehBlur : public BlurStyle {
public:
    std::string_view GetTypeName() const override { return "BokehBlur"; }

    // (cos g, sin g, -sin g, cos g) for the golden angle g = pi (3 - sqrt 5).
    static constexpr Engine::Vector4 kGoldenRot{-0.7373688f, 0.6754904f, -0.6754904f, -0.7373688f};

    float BlurRadius = 1;
    int Iteration = 32;
    Engine::Vector4 mGoldenRot;

    // Writes "_GoldenRot" and "_Params" (taps, radius, texel width, texel height).
    void Init() override;
    Engine::Task<void> Show(float duration) override;
    Engine::Task<void> Hide(float duration) override;
    // Starts "_Params".y at `start` and tweens it to `end` with the default ease.
    Engine::Task<void> PlayBlur(float start, float end, float duration);

    static void Reflect(Engine::TypeBuilder<BokehBlur>& t);
};

}  // namespace Tarn::UI
