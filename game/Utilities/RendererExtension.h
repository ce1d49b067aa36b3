#pragma once
// Renderers measured in the world: their tight box, and their four corners as a camera sees
// them (for photo detection and its debug outlines).
#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Tarn::RendererExtension {

// A sprite renderer with a sprite: the box around its quad's corners in the world. Without
// sprite, and for mesh and particle renderers: the renderer's own bounds. Anything else (null
// included) throws NotImplementedException "Detect on non-support renderer".
Engine::Bounds GetTightBounds(const Engine::Renderer* renderer);

// Top-left, top-right, bottom-right, bottom-left. Sprite renderers: the corners of the sprite's
// local box. Mesh renderers: for each diagonal direction the mesh vertex reaching furthest that
// way on screen from the box centre (the first on ties), brought back to the world at a camera
// distance equal to the centre's world z. Anything else (null included) throws
// NotSupportedException "Not support this renderer type now".
std::array<Engine::Vector3, 4> GetWorldCorners(const Engine::Renderer* renderer,
                                               const Engine::Camera* respectCamera);

namespace detail {
// World box of points given in the local space of `baseTransform`.
Engine::Bounds GetBoundByVertice(const std::vector<Engine::Vector3>& vertices,
                                 const Engine::Transform* baseTransform);
std::vector<Engine::Vector3> Vec2ArrToVec3Arr(const std::vector<Engine::Vector2>& vectors);
// The eight corners: (+x,+y,+z), (+x,+y,-z), (+x,-y,+z), (+x,-y,-z), (-x,+y,+z), (-x,+y,-z),
// (-x,-y,+z), (-x,-y,-z), each sign meaning centre plus or minus the extent on that axis.
std::array<Engine::Vector3, 8> GetEightPointOfBounds(const Engine::Bounds& bounds);
}  // namespace detail

}  // namespace Tarn::RendererExtension
