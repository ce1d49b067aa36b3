#pragma once
// A flash that fades a sprite in, holds it and fades it out.
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Puzzles/Thunder/ThunderPlayableBase.h"

namespace Tarn::Puzzles::Thunder {

class FadeInOutSpriteTween : public ThunderPlayableBase {
public:
    float fadeInDuration = 1;
    float stayDuration = 2;
    float fadeOutDuration = 1;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    void Start() override;
    Engine::Task<void> FadeInOutAsync();
    void Test();

    static void Reflect(Engine::TypeBuilder<FadeInOutSpriteTween>& t);

protected:
    Engine::Task<void> PlayImplement() override;

private:
    Engine::Task<void> FadeTo(float alpha, float duration);
};

}  // namespace Tarn::Puzzles::Thunder
