#pragma once
// Loading by address from the mounted content pack. Loads are reference counted: each load
// takes a reference, Release gives one back, and Resources::UnloadUnusedAssets drops assets
// that nothing holds any more. A missing address, a wrong type or a malformed file logs an error
// and fails the operation (the synchronous form returns null) - never a crash.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AsyncOperationStatus.h"
#include "engine/assets/Prefab.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/scene/SceneLoadHandle.h"

namespace Engine {

struct AssetOperationState {
    std::string key;
    AsyncOperationStatus status = AsyncOperationStatus::None;
    std::shared_ptr<Object> result;
    std::string error;
    bool released = false;
    std::vector<std::function<void()>> completed;
    int framesLeft = 0;
    std::string typeName;
    bool (*accept)(const Object*) = nullptr;
};

class InvalidKeyException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class AsyncOperationHandle {
public:
    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<AssetOperationState> s) : m_state(std::move(s)) {}

    bool IsValid() const { return m_state && !m_state->released; }
    bool IsDone() const { return m_state && m_state->status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return m_state ? m_state->status : AsyncOperationStatus::None; }
    std::shared_ptr<T> Result() const {
        return m_state ? std::dynamic_pointer_cast<T>(m_state->result) : nullptr;
    }
    const std::string& OperationException() const {
        static const std::string none;
        return m_state ? m_state->error : none;
    }
    const std::string& Key() const {
        static const std::string none;
        return m_state ? m_state->key : none;
    }
    // Called once the operation is done (at once when it already is).
    void Completed(std::function<void(const AsyncOperationHandle&)> callback) const {
        if (!m_state || !callback) return;
        AsyncOperationHandle self = *this;
        if (IsDone())
            callback(self);
        else
            m_state->completed.push_back([self, callback] { callback(self); });
    }
    // Finishes a pending load now.
    std::shared_ptr<T> WaitForCompletion() const;
    // Yields the asset; fails with InvalidKeyException for a failed load.
    Task<std::shared_ptr<T>> ToTask() const { return AwaitResult(*this); }
    const std::shared_ptr<AssetOperationState>& State() const { return m_state; }

private:
    static Task<std::shared_ptr<T>> AwaitResult(AsyncOperationHandle h) {
        // A lambda written inside a co_await expression is destroyed twice by GCC 12; name it first.
        auto done = [h] { return h.IsDone(); };
        co_await WaitUntilTask(done);
        if (h.Status() != AsyncOperationStatus::Succeeded) throw InvalidKeyException(h.OperationException());
        co_return h.Result();
    }
    std::shared_ptr<AssetOperationState> m_state;
};

class Addressables {
public:
    template <class T>
    static AsyncOperationHandle<T> LoadAssetAsync(std::string_view key) {
        return AsyncOperationHandle<T>(StartLoad(key, TypeName<T>(), &IsA<T>));
    }
    // The asset, or null (logged) when it cannot be loaded as a T.
    template <class T>
    static std::shared_ptr<T> LoadAssetSync(std::string_view key) {
        return LoadAssetAsync<T>(key).WaitForCompletion();
    }
    static bool Exists(std::string_view key);
    // Gives back the reference one load took.
    template <class T>
    static void Release(const AsyncOperationHandle<T>& handle) {
        ReleaseState(handle.State());
    }
    // Gives back one reference of an asset obtained by address.
    static void Release(const Object* asset);
    // Loads the scene registered under `key`. Without activation the handle completes once the
    // scene is loaded and its Result's ActivateAsync makes the objects; see World.h for when scene
    // operations run. Of the loads that finish in one frame the higher priority goes first (request
    // order among equals).
    static SceneLoadHandle LoadSceneAsync(std::string_view key, LoadSceneMode mode = LoadSceneMode::Single,
                                          bool activateOnLoad = true, int priority = 100);
    // Loads the template at `key` and instantiates it under `parent`; null (logged) on failure.
    static GameObject* InstantiateSync(std::string_view key, Transform* parent = nullptr);
    // Test hook: loads complete after this many frames instead of at once.
    static void SetSimulatedLatencyFrames(int frames);
    static int ReferenceCount(std::string_view key);

    // Used by the handles and the content pack.
    static void Finish(const std::shared_ptr<AssetOperationState>& state);
    static std::string AddressOf(const Object* asset);

private:
    template <class T>
    static bool IsA(const Object* o) {
        return dynamic_cast<const T*>(o) != nullptr;
    }
    static std::shared_ptr<AssetOperationState> StartLoad(std::string_view key, std::string_view typeName,
                                                          bool (*accept)(const Object*));
    static void ReleaseState(const std::shared_ptr<AssetOperationState>& state);
};

template <class T>
std::shared_ptr<T> AsyncOperationHandle<T>::WaitForCompletion() const {
    if (!m_state) return nullptr;
    if (!IsDone()) Addressables::Finish(m_state);
    return Result();
}

}  // namespace Engine
