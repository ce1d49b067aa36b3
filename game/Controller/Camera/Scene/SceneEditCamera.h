#pragma once
// The camera a panorama scene carries for authoring: it removes its object when the game was
// started from the main scene, and stays when the scene is opened alone.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Controllers {

class SceneEditCamera : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "SceneEditCamera"; }
    static void Reflect(Engine::TypeBuilder<SceneEditCamera>& t);

    void Awake() override;
};

inline const Engine::RegisterComponent<SceneEditCamera> kSceneEditCameraComponent;

}  // namespace Tarn::Controllers
