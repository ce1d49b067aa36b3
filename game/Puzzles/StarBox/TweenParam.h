#pragma once
// How long one animation of the star box takes and how it eases.
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"

namespace Tarn::Puzzles::StarBox {

struct TweenParam {
    float duration = 0.3f;
    Engine::Ease ease = Engine::Ease::OutQuad;

    static void Reflect(Engine::TypeBuilder<TweenParam>& t) {
        t.Field("duration", &TweenParam::duration);
        t.Field("ease", &TweenParam::ease);
    }
};

}  // namespace Tarn::Puzzles::StarBox
