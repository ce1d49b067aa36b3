#include "engine/async/Task.h"

#include "engine/core/MonoBehaviour.h"

namespace Engine {

namespace {
// The routine side of AwaitRoutine. When the routine is stopped its frames go, and with them the
// last copy of the source: the task ends canceled.
Routine CompleteWhenDone(Routine routine, TaskCompletionSource<void> source) {
    try {
        co_await std::move(routine);
    } catch (...) {
        source.TrySetException(std::current_exception());
        co_return;
    }
    source.TrySetResult();
}
}  // namespace

Task<void> AwaitRoutine(MonoBehaviour* host, Routine routine) {
    TaskCompletionSource<void> source;
    Task<void> task = source.GetTask();
    if (!host) {
        source.TrySetException(std::make_exception_ptr(
            NullReferenceException("Object reference not set to an instance of an object.")));
        return task;
    }
    host->StartCoroutine(CompleteWhenDone(std::move(routine), std::move(source)));
    return task;
}

Task<void> DelayFrame(int frames, CancellationToken token) {
    for (int i = 0; i < frames; ++i) co_await Yield(token);
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr first;
    for (auto& t : tasks) {
        try {
            co_await t;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace Engine
