#pragma once
// Scenes: loaded singly (destroying every object not marked to survive) or additively, from a
// builder registered under the scene's name (the content loader registers its scene files).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class SceneLoadHandle;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : m_handle(handle) {}
    int handle() const { return m_handle; }
    bool IsValid() const;
    bool isLoaded() const;
    const std::string& name() const;
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) { return a.m_handle == b.m_handle; }

private:
    int m_handle = 0;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene)>;
    // Makes `name` loadable; the builder creates the scene's objects (they land in that scene).
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // Between frames the load happens at once; inside a frame, or asked for by another scene
    // operation, it is queued for the end of the frame (the rule is in World.h). Unknown names
    // log an error and load nothing.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool UnloadScene(std::string_view name);
    // Loads `name` asynchronously (SceneLoadHandle.h); without activation the objects are made
    // only when the result's ActivateAsync asks. Unknown names fail the handle (logged).
    static SceneLoadHandle LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                                          bool activateOnLoad = true);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // Called after each load with the scene and the mode; returns an id for the removal.
    static int AddSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int id);
};

}  // namespace Engine
