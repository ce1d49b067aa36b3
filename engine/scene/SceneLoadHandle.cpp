/*
 * Reads the load state that handles and scene instances share, and turns its changes into
 * callbacks and tasks. Loading and activation are separate waits: the first ends when the status
 * leaves None, the second when the activated flag is set. An empty handle answers with None,
 * priority 0 and empty strings.
 */
#include "engine/scene/SceneLoadHandle.h"

#include "engine/loop/World.h"
#include "engine/scene/SceneLoadState.h"

namespace Engine {

bool SceneLoadHandle::IsDone() const {
    return m_state && m_state->status != AsyncOperationStatus::None;
}

AsyncOperationStatus SceneLoadHandle::Status() const {
    return m_state ? m_state->status : AsyncOperationStatus::None;
}

int SceneLoadHandle::Priority() const {
    return m_state ? m_state->priority : 0;
}

const std::string& SceneLoadHandle::SceneName() const {
    static const std::string none;
    return m_state ? m_state->name : none;
}

const std::string& SceneLoadHandle::OperationException() const {
    static const std::string none;
    return m_state ? m_state->error : none;
}

void SceneLoadHandle::Completed(std::function<void(const SceneLoadHandle&)> callback) const {
    if (!m_state || !callback) return;
    // The queued callback outlives this call, so it captures a copy of the handle, which also
    // keeps the load state alive.
    SceneLoadHandle self = *this;
    if (IsDone())
        callback(self);
    else
        m_state->completed.push_back([self, callback] { callback(self); });
}

// The handle is taken by value so that the coroutine frame owns it across the wait, even if the
// caller's handle was a temporary.
Task<SceneInstance> SceneLoadHandle::AwaitResult(SceneLoadHandle h) {
    auto done = [h] { return h.IsDone(); };
    co_await WaitUntilTask(done);
    if (h.Status() != AsyncOperationStatus::Succeeded) throw SceneLoadException(h.OperationException());
    co_return h.Result();
}

Scene SceneInstance::scene() const {
    return m_state ? m_state->scene : Scene();
}

bool SceneInstance::IsActivated() const {
    return m_state && m_state->activated;
}

Task<void> SceneInstance::ActivateAsync() const {
    // Copied before any suspension: the instance may be gone when the coroutine resumes.
    auto state = m_state;
    if (!state || state->status != AsyncOperationStatus::Succeeded) co_return;
    World::Get().ActivateScene(state);
    auto activated = [state] { return state->activated; };
    co_await WaitUntilTask(activated);
}

}  // namespace Engine
