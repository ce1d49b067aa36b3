#include "framework/Extensions/SpriteRendererExtension.h"

#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace SpriteRendererExtension {

void SetAlpha(Engine::SpriteRenderer* renderer, float alpha) {
    if (!renderer)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    Engine::Color c = renderer->color();
    c.a = alpha;
    renderer->SetColor(c);
}

}  // namespace SpriteRendererExtension
