#pragma once
// Loads assets by address strictly one at a time, in request order; hands each to its
// requester, then releases the load and unloads what nothing refers to any more.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Tarn {

class LoadInfo {
public:
    using Completed = std::function<void(const std::shared_ptr<Engine::Object>&)>;
    // Runs instead of the completion when the asset cannot be loaded (after the error line).
    using Failed = std::function<void()>;
    LoadInfo(std::string _path, Completed _fnCompleted, Failed _fnFailed = nullptr)
        : Path(std::move(_path)),
          CompletedEvent(std::move(_fnCompleted)),
          FailedEvent(std::move(_fnFailed)) {}
    std::string Path;
    Completed CompletedEvent;
    Failed FailedEvent;
};

class LoadManager : public Basalt::ComponentSingleton<LoadManager> {
public:
    void Load(std::string _path, LoadInfo::Completed _fnCompleted = nullptr,
              LoadInfo::Failed _fnFailed = nullptr);
    // Starts the next request unless one is loading; its first step runs inside this call, so an
    // asset that is available at once is delivered before Load returns.
    void Next();
    bool IsLoading() const { return m_loading; }
    size_t QueuedCount() const { return m_queue.size(); }

private:
    static Engine::Routine LoadAsync(LoadManager* self, LoadInfo _info);
    void Fail(const LoadInfo& _info);

    std::deque<LoadInfo> m_queue;
    bool m_loading = false;
};

}  // namespace Tarn
