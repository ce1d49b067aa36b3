#pragma once
// The boot scene's one component: when it starts it loads the main scene it names as the single
// scene (replacing the boot scene), activated on load, ahead of other loads.
#include "engine/assets/AssetReference.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn {

class MainSceneLoader : public Engine::MonoBehaviour {
public:
    static constexpr int kLoadPriority = 100;

    Engine::AssetReference MainSceneAsset;

    void Start() override;

    static void Reflect(Engine::TypeBuilder<MainSceneLoader>& t);

private:
    Engine::Task<void> LoadMainScene();
};

}  // namespace Tarn
