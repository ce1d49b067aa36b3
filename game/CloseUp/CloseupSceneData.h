#pragma once
// What a close-up frames: the rig's virtual camera, its click collider in the panorama and the
// point the panorama camera turns to on entry.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Collider;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Tarn::CloseUp {

struct CloseupSceneData {
    Engine::Ref<Engine::VirtualCamera> virtualCamera;
    Engine::Ref<Engine::Collider> collider;
    Engine::Ref<Engine::Transform> focusObject;

    // Fills the camera and the collider with the first ones under context (an authoring aid).
    void Collect(Engine::GameObject* context);

    static void Reflect(Engine::TypeBuilder<CloseupSceneData>& t);
};

}  // namespace Tarn::CloseUp
