#pragma once
// Stand-in panorama scenes for the demo's panorama rows, built in code: a root named after the
// scene carrying a PanoramaScene of the row's key (set before its creation hooks run), and an
// empty "_Main" so a panorama opened on its own has a main scene to pull in.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/Panoramas/PanoramaScene.h"

namespace PanoramaRig {

inline const std::string kHall = "Panorama/Ch1/Hall";
inline const std::string kStudy = "Panorama/Ch1/Study";
inline const std::string kHallScene = "Panorama_Ch1_Hall";
inline const std::string kStudyScene = "Panorama_Ch1_Study";

using Extra = std::function<void(Tarn::Panoramas::PanoramaScene*)>;

inline void RegisterScene(const std::string& sceneName, const std::string& key, Extra extra = {}) {
    Engine::SceneManager::RegisterScene(sceneName, [sceneName, key, extra](Engine::Scene) {
        Engine::GameObject* root = Engine::GameObject::Create(sceneName);
        root->SetActive(false);
        auto* scene = root->AddComponent<Tarn::Panoramas::PanoramaScene>();
        scene->Scene = key;
        if (extra) extra(scene);
        root->SetActive(true);
    });
}

inline void RegisterDemoScenes() {
    Engine::SceneManager::RegisterScene("_Main", [](Engine::Scene) {});
    RegisterScene(kHallScene, kHall);
    RegisterScene(kStudyScene, kStudy);
}

}  // namespace PanoramaRig
