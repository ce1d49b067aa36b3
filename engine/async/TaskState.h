#pragma once
// The outcome of one task, shared by its frame, its handles and its completion sources: done or
// not, the value or the exception, and every frame waiting for it.
#include <algorithm>
#include <coroutine>
#include <exception>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"

namespace Engine::detail {

void LogUnobserved(std::exception_ptr e);
// Parks a frame to resume at the task scheduler's next pass.
void ResumeAtNextPass(std::coroutine_handle<> h);

inline bool IsCancellation(const std::exception_ptr& e) {
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// A failure nobody observes is logged (when the task is forgotten or its state goes away); a
// cancellation never is.
struct TaskStateBase {
    bool done = false;
    bool observed = false;
    bool forgotten = false;
    bool canceled = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() {
        if (done && error && !observed && !canceled) LogUnobserved(error);
    }
    void SetError(std::exception_ptr e) {
        error = std::move(e);
        canceled = IsCancellation(error);
    }
    void Complete() {
        done = true;
        if (error && forgotten && !observed && !canceled) {
            observed = true;
            LogUnobserved(error);
        }
    }
    void RemoveWaiter(std::coroutine_handle<> h) { std::erase(waiters, h); }
    // Resumes the waiters in the order they came, all but the last, which is handed back (for a
    // symmetric transfer) or null.
    std::coroutine_handle<> ResumeWaitersButLast() {
        if (waiters.empty()) return {};
        auto list = std::move(waiters);
        waiters.clear();
        for (size_t i = 0; i + 1 < list.size(); ++i) list[i].resume();
        return list.back();
    }
    void ResumeWaiters() {
        if (auto last = ResumeWaitersButLast()) last.resume();
    }
    // Ends canceled without running anyone's code now (from a destructor or a destruction): the
    // waiters resume at the task scheduler's next pass.
    void CancelLater() {
        if (done) return;
        SetError(std::make_exception_ptr(OperationCanceledException()));
        Complete();
        auto list = std::move(waiters);
        waiters.clear();
        for (auto h : list) ResumeAtNextPass(h);
    }
};

template <class T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

}  // namespace Engine::detail
