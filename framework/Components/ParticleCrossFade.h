#pragma once
// Cross-fades from one particle effect to another, by a tween or by a blend factor (0: all
// FadeOut, 1: all FadeIn).
#include "engine/core/MonoBehaviour.h"
#include "framework/Components/ParticleFadeBase.h"

namespace Basalt {

class ParticleCrossFade : public Engine::MonoBehaviour {
public:
    Engine::Ref<ParticleFadeBase> FadeOut;
    Engine::Ref<ParticleFadeBase> FadeIn;
    float Time = 1;
    float MaxAlpha = 1;

    // FadeIn shown and faded up, FadeOut faded down and then switched off.
    void CrossFade();
    void SetAlpha(float alpha);
};

}  // namespace Basalt
