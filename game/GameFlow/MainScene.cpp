#include "game/GameFlow/MainScene.h"

#include "engine/scene/Scene.h"

namespace Tarn {

MainScene* MainScene::Init() {
    if (!m_instance) m_instance.reset(new MainScene());
    return m_instance.get();
}

MainScene::MainScene() {
    if (!m_hasLoaded && Engine::SceneManager::GetActiveScene().name() != MAIN_SCENE_STRING) {
        Engine::SceneManager::LoadScene(MAIN_SCENE_STRING, Engine::LoadSceneMode::Additive);
        s_isRunningbyMain = false;
    }
    m_hasLoaded = true;
}

MainScene::~MainScene() {
    m_hasLoaded = false;
}

}  // namespace Tarn
