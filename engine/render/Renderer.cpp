/*
 * Keeps a list of the live renderers and manages the materials and property blocks of each one.
 * The constructor and destructor maintain the list that All exposes. Slot 0 lives in
 * m_sharedMaterial and later slots in m_moreMaterials, while the blocks are kept apart by index,
 * so changing materials leaves them in place.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {
// Being local to the function, the list exists before the first renderer registers, even one built
// during static initialisation.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

Renderer::Renderer() {
    Registry().push_back(this);
}

Renderer::~Renderer() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// This is the live list, not a copy: creating or destroying a renderer while looping over it
// invalidates the iterators.
const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

const std::shared_ptr<Material>& Renderer::material() {
    // The copy takes the place of the shared material, so sharedMaterial() returns it too from
    // then on, and other users of the original are unaffected.
    if (!m_instanced) {
        auto copy =
            m_sharedMaterial ? std::make_shared<Material>(*m_sharedMaterial) : std::make_shared<Material>();
        copy->SetName((m_sharedMaterial ? m_sharedMaterial->name() : std::string("Default")) + " (Instance)");
        m_sharedMaterial = std::move(copy);
        m_instanced = true;
    }
    return m_sharedMaterial;
}

Bounds Renderer::TransformBounds(const Matrix4x4& m, const Bounds& local) {
    Vector3 c = local.center, e = local.extents;
    Bounds out(m.MultiplyPoint3x4(c), Vector3::zero());
    for (int i = 0; i < 8; ++i) {
        // The three bits of i pick the signs: i = 5 gives +x, -y, +z. All eight corners are needed
        // because a rotation can make any of them the outermost.
        Vector3 corner(c.x + ((i & 1) ? e.x : -e.x), c.y + ((i & 2) ? e.y : -e.y),
                       c.z + ((i & 4) ? e.z : -e.z));
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

std::vector<std::shared_ptr<Material>> Renderer::sharedMaterials() const {
    std::vector<std::shared_ptr<Material>> all;
    // An empty first slot is still listed when later slots exist, so that positions in the list
    // match slot numbers.
    if (m_sharedMaterial || !m_moreMaterials.empty()) all.push_back(m_sharedMaterial);
    all.insert(all.end(), m_moreMaterials.begin(), m_moreMaterials.end());
    return all;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    m_moreMaterials.clear();
    if (materials.empty()) {
        SetSharedMaterial(nullptr);
        return;
    }
    SetSharedMaterial(materials.front());
    m_moreMaterials.assign(materials.begin() + 1, materials.end());
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& dest, int materialIndex) const {
    const size_t i = static_cast<size_t>(std::max(materialIndex, 0));
    dest = i < m_blocks.size() ? m_blocks[i] : MaterialPropertyBlock();
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    const size_t i = static_cast<size_t>(std::max(materialIndex, 0));
    // Writing slot 2 first grows the list to three, leaving slots 0 and 1 with empty blocks. A
    // negative index counts as slot 0.
    if (m_blocks.size() <= i) m_blocks.resize(i + 1);
    m_blocks[i] = block;
}

bool Renderer::HasPropertyBlock(int materialIndex) const {
    const size_t i = static_cast<size_t>(std::max(materialIndex, 0));
    return i < m_blocks.size() && !m_blocks[i].isEmpty();
}

}  // namespace Engine
