#pragma once
// A loaded scene as an asynchronous load yields it. A load made without activation has no objects
// yet: ActivateAsync makes them (at the next scene-operation point, at once between frames).
#include <memory>

#include "engine/async/Task.h"
#include "engine/scene/Scene.h"

namespace Engine {

struct SceneLoadState;

class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(std::shared_ptr<SceneLoadState> state) : m_state(std::move(state)) {}

    // The scene once activated; an invalid scene before or when the activation failed.
    Scene scene() const;
    bool IsActivated() const;
    // Completes once the scene's objects exist (their Awake and OnEnable have run). Asking twice
    // awaits the same activation; a load that failed has nothing to activate and completes at once.
    Task<void> ActivateAsync() const;

private:
    std::shared_ptr<SceneLoadState> m_state;
};

}  // namespace Engine
