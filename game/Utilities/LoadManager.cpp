/*
 * Requests wait in a queue, and Next moves the front one into a coroutine while m_loading is
 * clear. Every ending of that coroutine calls Next again, so the queue drains without outside
 * help. Exceptions from the requesters' handlers are caught and logged, which lets the coroutine
 * reach that call.
 */
#include "game/Utilities/LoadManager.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "game/GameFlow/Main.h"

namespace Tarn {

void LoadManager::Load(std::string _path, LoadInfo::Completed _fnCompleted, LoadInfo::Failed _fnFailed) {
    m_queue.emplace_back(std::move(_path), std::move(_fnCompleted), std::move(_fnFailed));
    Next();
}

void LoadManager::Next() {
    if (m_loading || m_queue.empty()) return;
    LoadInfo info = std::move(m_queue.front());
    m_queue.pop_front();
    StartCoroutine(LoadAsync(this, std::move(info)));
}

Engine::Routine LoadManager::LoadAsync(LoadManager* self, LoadInfo _info) {
    if (_info.Path.empty()) {
        Engine::Debug::LogError("下載路徑錯誤: " + _info.Path);
        self->Fail(_info);
        self->Next();
        co_return;
    }
    Main::DebugLog_Resource("下載: " + _info.Path);
    self->m_loading = true;
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::Object>(_info.Path);
    while (!handle.IsDone()) co_await Engine::EndOfFrame{};
    std::shared_ptr<Engine::Object> asset = handle.Result();
    if (!asset || !asset->IsAlive()) {
        Engine::Debug::LogError("下載失敗: " + _info.Path);
        Engine::Addressables::Release(handle);
        // Cleared before Fail, so a Load made inside the failure handler can start at once; the
        // Next below then returns early if that load is still running.
        self->m_loading = false;
        self->Fail(_info);
        self->Next();
        co_return;
    }
    if (_info.CompletedEvent) {
        // A requester that throws must not stall the queue for everyone behind it.
        try {
            // m_loading is still set here, so a Load made by this handler only queues.
            _info.CompletedEvent(asset);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, self);
        } catch (...) {
            Engine::Debug::LogException(std::current_exception(), self);
        }
    }
    // Dropped before the unload below, since this local reference would otherwise keep the asset
    // in use.
    asset.reset();
    Engine::Addressables::Release(handle);
    Engine::Resources::UnloadUnusedAssets();
    self->m_loading = false;
    self->Next();
}

void LoadManager::Fail(const LoadInfo& _info) {
    if (!_info.FailedEvent) return;
    try {
        _info.FailedEvent();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, this);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception(), this);
    }
}

}  // namespace Tarn
