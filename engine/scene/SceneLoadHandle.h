#pragma once
// The handle of an asynchronous scene load, shaped like the handles of loads by address: ask it
// whether it is done, get called when it is, or await it as a task.
//
//   auto load = Engine::Addressables::LoadSceneAsync(name, LoadSceneMode::Additive, false);
//   Engine::SceneInstance instance = co_await load.ToTask();
//   co_await instance.ActivateAsync();
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AsyncOperationStatus.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneInstance.h"

namespace Engine {

struct SceneLoadState;

class SceneLoadException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneLoadHandle {
public:
    SceneLoadHandle() = default;
    explicit SceneLoadHandle(std::shared_ptr<SceneLoadState> state) : m_state(std::move(state)) {}

    bool IsValid() const { return m_state != nullptr; }
    bool IsDone() const;
    AsyncOperationStatus Status() const;
    int Priority() const;
    const std::string& SceneName() const;
    const std::string& OperationException() const;
    SceneInstance Result() const { return SceneInstance(m_state); }
    // Called once the load is done (at once when it already is), from the scene-operation point.
    void Completed(std::function<void(const SceneLoadHandle&)> callback) const;
    // Yields the loaded scene; fails with SceneLoadException for a failed load.
    Task<SceneInstance> ToTask() const { return AwaitResult(*this); }

private:
    static Task<SceneInstance> AwaitResult(SceneLoadHandle h);
    std::shared_ptr<SceneLoadState> m_state;
};

}  // namespace Engine
