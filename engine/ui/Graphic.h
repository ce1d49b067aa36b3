#pragma once
// Base of everything a canvas draws: a colour, whether it is a pointer target, its canvas and
// its place in the draw order, and the hit test the event system asks.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Canvas;
class Material;
class CanvasGroup;
class ICanvasRaycastFilter;
class IEventCamera;

class Graphic : public MonoBehaviour {
public:
    using RequiredTransform = RectTransform;

    Color color() const { return m_color; }
    virtual void SetColor(Color c) { m_color = c; }
    // The material its shader properties go to (a blur's strength); null draws it plainly.
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }

    RectTransform* rectTransform() const { return static_cast<RectTransform*>(transform()); }
    // The nearest enabled canvas among this object and its parents; null when none.
    Canvas* canvas() const;
    // Index in the root canvas's draw order; -1 when not drawn (inactive, disabled, no canvas).
    int depth() const;
    // The depth as of the canvas's last draw-order build (valid right after Canvas::graphics()).
    int cachedDepth() const { return m_depth; }
    // Alpha of the canvas groups above it (the drawn alpha is colour alpha times this).
    float GetInheritedAlpha() const;

    // Whether a pointer at `screenPoint` may hit this graphic: canvas groups that block no hits
    // and raycast filters on the way up refuse it. The rectangle test is the raycaster's.
    virtual bool Raycast(Vector2 screenPoint, const IEventCamera* eventCamera) const;

    // The size the graphic would have unstretched (sprite size, text size); zero by default.
    virtual Vector2 NativeSize() const { return Vector2::zero(); }

    static void Reflect(TypeBuilder<Graphic>& t);

private:
    friend class Canvas;
    // What Raycast consults on the way up, found once per hierarchy version: canvases and raycast
    // filters of each level in component order, each level closed by an empty entry.
    struct HitFilter {
        const Component* component = nullptr;
        const Canvas* canvas = nullptr;
        const ICanvasRaycastFilter* filter = nullptr;
        const CanvasGroup* group = nullptr;
        const Behaviour* behaviour = nullptr;
    };
    const std::vector<HitFilter>& HitFilters() const;
    mutable std::vector<HitFilter> m_hitFilters;
    mutable uint64_t m_hitFiltersVersion = 0;

    Color m_color = Color::white();
    std::shared_ptr<Material> m_material;
    bool m_raycastTarget = true;
    mutable Canvas* m_canvas = nullptr;
    mutable uint64_t m_canvasVersion = 0;
    int m_depth = -1;
    uint64_t m_depthBuild = 0;
};

}  // namespace Engine
