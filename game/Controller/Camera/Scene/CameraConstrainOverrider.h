#pragma once
// Narrows the panorama camera's look-around limits while it is enabled: the active camera
// controller takes overrideTarget as its constraint, and gives it up when this is disabled, unless
// another overrider has put its own in place meanwhile.
#include <memory>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Controller/Camera/CameraControlConstrain.h"

namespace Tarn::Controllers {

class CameraController;

class CameraConstrainOverrider : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "CameraConstrainOverrider"; }
    static void Reflect(Engine::TypeBuilder<CameraConstrainOverrider>& t);

    std::shared_ptr<CameraControlConstrain> overrideTarget;

    void OnEnable() override;
    void OnDisable() override;
};

inline const Engine::RegisterComponent<CameraConstrainOverrider> kCameraConstrainOverriderComponent;

}  // namespace Tarn::Controllers
