#pragma once
// Swaps a sprite's material for a glow while an item hovers over its target.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Items/ItemHoverEffect.h"

namespace Engine {
class Material;
class SpriteRenderer;
}  // namespace Engine

namespace Tarn::Items {

class ItemGlowEffect : public ItemHoverEffect {
public:
    Engine::Ref<Engine::SpriteRenderer> m_sprite;
    std::shared_ptr<Engine::Material> m_glowMat;
    std::shared_ptr<Engine::Material> m_normalMat;

    void OnHoverEnter() override;
    void OnHover() override {}
    void OnHoverOver() override;

    static void Reflect(Engine::TypeBuilder<ItemGlowEffect>& t);
};

}  // namespace Tarn::Items
