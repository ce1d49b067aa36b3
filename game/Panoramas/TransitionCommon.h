#pragma once
// The mask-fade timings of entering a panorama, in seconds of game time.
#include "engine/reflection/TypeBuilder.h"
#include "game/Panoramas/TransitionMaskColor.h"

namespace Tarn::Panoramas {

struct TransitionCommon {
    TransitionMaskColor MaskColor = TransitionMaskColor::Black;
    float FadeIn = 1;       // the mask covering the screen
    float FadeOut = 1;      // the mask uncovering the new panorama
    float Waiting = 0;      // before the mask fades out
    float DelayFadeIn = 1;  // before the mask fades in

    static void Reflect(Engine::TypeBuilder<TransitionCommon>& t);
};

}  // namespace Tarn::Panoramas
