#pragma once
// A click response that animates a material property of a renderer (every slot).
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "engine/render/Renderer.h"
#include "game/NPs/EffectData.h"
#include "game/NPs/NPResponseBase.h"

namespace Tarn {

class NPEffect : public NPResponseBase {
public:
    EffectDataReference effect;
    Engine::Ref<Engine::Renderer> targetRenderer;

    static void Reflect(Engine::TypeBuilder<NPEffect>& t);

protected:
    // Throws when the effect gives no tween (a type it cannot animate) or has no renderer.
    Engine::Tween GetTween() override;
};

}  // namespace Tarn
