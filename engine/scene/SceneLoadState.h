#pragma once
// What an asynchronous scene load shares between the world and the handles to it.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AsyncOperationStatus.h"
#include "engine/scene/Scene.h"

namespace Engine {

struct SceneLoadState {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool activateOnLoad = true;
    int priority = 0;  // loads done in the same frame finish highest first
    int framesLeft = 0;
    // The load: None while loading, then Succeeded (loaded, and activated when asked on load)
    // or Failed with `error`.
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::string error;
    bool activationAsked = false;
    bool activated = false;  // the objects exist (or the activation failed: `scene` stays invalid)
    Scene scene;
    std::vector<std::function<void()>> completed;
};

}  // namespace Engine
