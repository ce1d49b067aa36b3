/*
 * Takes a sprite's alpha from 0 up to 1, holds it there and takes it back to 0, as one task that
 * ends with the fade-out. Start has to run first, since it finds the sprite and makes it
 * transparent. PlayImplement awaits the sequence, while Test launches the same sequence and does
 * not wait for it.
 */
#include "game/Puzzles/Thunder/FadeInOutSpriteTween.h"

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Tarn::Puzzles::Thunder {

void FadeInOutSpriteTween::Reflect(Engine::TypeBuilder<FadeInOutSpriteTween>& t) {
    t.Base<ThunderPlayableBase>();
    t.Field("fadeInDuration", &FadeInOutSpriteTween::fadeInDuration);
    t.Field("stayDuration", &FadeInOutSpriteTween::stayDuration);
    t.Field("fadeOutDuration", &FadeInOutSpriteTween::fadeOutDuration);
    t.Method("Test", &FadeInOutSpriteTween::Test);
}

void FadeInOutSpriteTween::Start() {
    spriteRenderer = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    if (Engine::SpriteRenderer* sprite = spriteRenderer.get()) {
        Engine::Color c = sprite->color();
        c.a = 0;
        sprite->SetColor(c);
    }
}

Engine::Task<void> FadeInOutSpriteTween::PlayImplement() {
    co_await FadeInOutAsync();
}

Engine::Task<void> FadeInOutSpriteTween::FadeTo(float alpha, float duration) {
    Engine::Ref<Engine::SpriteRenderer> sprite = spriteRenderer;
    // Without a sprite the fade ends at once, so FadeInOutAsync then only waits out the stay.
    if (!sprite) co_return;
    auto get = [sprite] { return sprite ? sprite->color() : Engine::Color(); };
    auto set = [sprite](Engine::Color c) {
        if (Engine::SpriteRenderer* s = sprite.get()) s->SetColor(c);
    };
    Engine::Tween tween = Engine::Tweens::ToAlpha(get, set, alpha, duration).SetTarget(sprite.get());
    co_await tween.AwaitCompletion();
}

Engine::Task<void> FadeInOutSpriteTween::FadeInOutAsync() {
    co_await FadeTo(1, fadeInDuration);
    // The hold is cut to whole milliseconds: 0.0259 s becomes 25 and so waits 0.025 s.
    co_await Engine::Delay(static_cast<int>(stayDuration * 1000) / 1000.0f);
    co_await FadeTo(0, fadeOutDuration);
}

void FadeInOutSpriteTween::Test() {
    FadeInOutAsync().Forget();
}

}  // namespace Tarn::Puzzles::Thunder
