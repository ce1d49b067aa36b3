/*
 * Destroys the whole game object, not just this component, when the main scene runs the game, so
 * whatever else sits on it goes too.
 */
#include "game/Controller/Camera/Scene/SceneEditCamera.h"

#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "game/GameFlow/MainScene.h"

namespace Tarn::Controllers {

void SceneEditCamera::Reflect(Engine::TypeBuilder<SceneEditCamera>&) {}

void SceneEditCamera::Awake() {
    if (MainScene::IsRunningbyMain()) Engine::Object::Destroy(gameObject());
}

}  // namespace Tarn::Controllers

template struct Engine::RegisterComponent<Tarn::Controllers::SceneEditCamera>;
