#pragma once
// A hit area shaped by the 2D colliders on its object: a point counts only when one of them
// holds it. It is a raycast target while at least one collider is enabled (checked once per
// frame); without a sprite it is invisible.
#include <vector>

#include "engine/core/ListPool.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace Engine {
class Collider2D;
}

namespace Tarn::UI {

class Collider2DImage : public Engine::Image {
public:
    void Awake() override;
    void OnDestroy() override;

    const std::vector<Engine::Collider2D*>& Colliders() const;
    void SetAlpha(float alpha);

    bool IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                const Engine::IEventCamera* eventCamera) const override;
    bool AnyColliderContainsPoint(Engine::Vector2 worldPoint) const;
    bool AllCollidersDisabled() const;

    static void Reflect(Engine::TypeBuilder<Collider2DImage>& t);

private:
    // Sets the entries of destroyed colliders to null.
    void DropDestroyed() const;

    // From the list pool while the image exists.
    mutable Engine::ListPool<Engine::Collider2D*>::Handle m_colliders;
    std::vector<Engine::Ref<Engine::Collider2D>> m_refs;  // parallel: which entries still exist
};

}  // namespace Tarn::UI
