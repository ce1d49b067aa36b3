#include "game/GameFlow/MainSceneLoader.h"

#include "engine/core/Debug.h"
#include "engine/scene/SceneLoadHandle.h"

namespace Tarn {

void MainSceneLoader::Start() {
    LoadMainScene().Forget();
}

// The boot scene goes away with the load, and this component with it: the handle is awaited by
// value so nothing of the component is touched after the switch.
Engine::Task<void> MainSceneLoader::LoadMainScene() {
    Engine::Debug::Log("[MainSceneLoader] loading " + MainSceneAsset.RuntimeKey());
    Engine::SceneLoadHandle load =
        MainSceneAsset.LoadSceneAsync(Engine::LoadSceneMode::Single, true, kLoadPriority);
    co_await load.ToTask();
}

void MainSceneLoader::Reflect(Engine::TypeBuilder<MainSceneLoader>& t) {
    t.Field("MainSceneAsset", &MainSceneLoader::MainSceneAsset);
}

}  // namespace Tarn
