#pragma once
// Renderer of the mesh in the object's MeshFilter. Only its bounds are used here: the software
// renderer draws sprites, the panorama and canvases.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace Engine {

class MeshRenderer : public Renderer {
public:
    // Without filter or mesh: an empty box at the object's position.
    Bounds localBounds() const override {
        const MeshFilter* f = GetComponent<MeshFilter>();
        return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
    }
    Bounds bounds() const override {
        const MeshFilter* f = GetComponent<MeshFilter>();
        if (!f || !f->sharedMesh()) return Bounds(transform()->position(), Vector3::zero());
        return TransformBounds(transform()->localToWorldMatrix(), f->sharedMesh()->bounds());
    }
};

}  // namespace Engine
