#include "game/GameFlow/MainScene.h"

#include "engine/loop/WorldReset.h"
#include "engine/scene/Scene.h"

namespace Tarn {

MainScene* MainScene::Init() {
    // A reset world has no "_Main" loaded: the next Init looks again, as at start-up.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] {
        m_instance.reset();
        m_hasLoaded = false;
        s_isRunningbyMain = true;
    });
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
