#pragma once
// A camera's own sky: a panorama material that replaces RenderSettings' skybox for the camera
// on the same object.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace Engine {

class Skybox : public Behaviour {
public:
    const std::shared_ptr<Material>& material() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> m) { m_material = std::move(m); }

private:
    std::shared_ptr<Material> m_material;
};

}  // namespace Engine
