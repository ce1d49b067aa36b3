/*
 * Forwards scene queries and scene management to the one World, which holds the scenes and their
 * objects. A Scene is just an integer handle, so copies are cheap and each query looks the handle
 * up again. SceneManager keeps no state of its own either; loads, lookups and callbacks all act on
 * the world's records.
 */
#include "engine/scene/Scene.h"

#include "engine/loop/World.h"
#include "engine/scene/SceneLoadHandle.h"

namespace Engine {

bool Scene::IsValid() const {
    // Handle 0 is what a default Scene carries; it is invalid without asking the world.
    return m_handle != 0 && World::Get().SceneValid(m_handle);
}
bool Scene::isLoaded() const {
    // A valid handle counts as loaded, so no Scene reports itself valid but still loading.
    return IsValid();
}
const std::string& Scene::name() const {
    return World::Get().SceneName(m_handle);
}
int Scene::rootCount() const {
    return static_cast<int>(World::Get().SceneRoots(m_handle).size());
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    // Returned by value: the caller's list does not follow roots added or removed later.
    return World::Get().SceneRoots(m_handle);
}

void SceneManager::RegisterScene(std::string name, Builder builder) {
    World::Get().RegisterScene(std::move(name), std::move(builder));
}
bool SceneManager::HasScene(std::string_view name) {
    return World::Get().HasScene(name);
}
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    World::Get().LoadScene(name, mode);
}
bool SceneManager::UnloadScene(std::string_view name) {
    return World::Get().UnloadScene(name);
}
SceneLoadHandle SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode, bool activateOnLoad) {
    return SceneLoadHandle(World::Get().LoadSceneAsync(name, mode, activateOnLoad));
}
Scene SceneManager::GetActiveScene() {
    return World::Get().GetActiveScene();
}
bool SceneManager::SetActiveScene(Scene scene) {
    return World::Get().SetActiveScene(scene);
}
Scene SceneManager::GetSceneByName(std::string_view name) {
    return World::Get().GetSceneByName(name);
}
int SceneManager::sceneCount() {
    return World::Get().SceneCount();
}
Scene SceneManager::GetSceneAt(int index) {
    return World::Get().GetSceneAt(index);
}
int SceneManager::AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> cb) {
    return World::Get().AddSceneLoaded(std::move(cb));
}
void SceneManager::RemoveSceneLoaded(int id) {
    World::Get().RemoveSceneLoaded(id);
}

}  // namespace Engine
