#pragma once
// Only the alpha of a sprite renderer's colour.
namespace Engine {
class SpriteRenderer;
}

namespace SpriteRendererExtension {

// Red, green and blue kept. Throws NullReferenceException for a null renderer.
void SetAlpha(Engine::SpriteRenderer* renderer, float alpha);

}  // namespace SpriteRendererExtension
