#pragma once
// What every renderer component has: an enabled switch, world bounds, sorting, and a material
// that becomes the renderer's own copy once asked for through material().
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace Engine {

class Renderer : public Behaviour {
public:
    Renderer();
    ~Renderer() override;

    // World-space axis-aligned box around what the renderer draws.
    virtual Bounds bounds() const = 0;
    // The same box in the renderer's local space.
    virtual Bounds localBounds() const = 0;

    // Drawn in order of sorting layer, then sorting order, then from far to near.
    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    const std::shared_ptr<Material>& sharedMaterial() const { return m_sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> m) {
        m_sharedMaterial = std::move(m);
        m_instanced = false;
    }
    // The renderer's own copy of the shared material, made on first use.
    const std::shared_ptr<Material>& material();
    void SetMaterial(std::shared_ptr<Material> m) {
        m_sharedMaterial = std::move(m);
        m_instanced = true;
    }

    // Every material slot, the shared material first; setting them replaces the first too.
    std::vector<std::shared_ptr<Material>> sharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The property block drawn over a slot (empty until one is written); the shared materials
    // never change through it.
    void GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex = 0) const;
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex = 0);
    bool HasPropertyBlock(int materialIndex = 0) const;

    // Every live renderer, in creation order (for the render pipeline).
    static const std::vector<Renderer*>& All();
    // The world box of a local box under a transform: the box around its eight moved corners.
    static Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

private:
    int m_sortingLayerID = 0;
    int m_sortingOrder = 0;
    std::shared_ptr<Material> m_sharedMaterial;
    std::vector<std::shared_ptr<Material>> m_moreMaterials;  // slots 1 and on
    std::vector<MaterialPropertyBlock> m_blocks;             // by slot
    bool m_instanced = false;
};

}  // namespace Engine
