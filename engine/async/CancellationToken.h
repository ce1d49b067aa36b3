#pragma once
// Cooperative cancellation for tasks: a source cancels, tokens observe.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {

class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

struct CancellationState {
    bool canceled = false;
    int nextId = 1;
    std::map<int, std::function<void()>> callbacks;
};

class CancellationToken {
public:
    CancellationToken() = default;
    explicit CancellationToken(std::shared_ptr<CancellationState> s) : m_state(std::move(s)) {}
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return m_state && m_state->canceled; }
    bool CanBeCanceled() const { return m_state != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceledException();
    }
    // Called at once when already canceled; returns an id for Unregister (0 when called at once).
    int Register(std::function<void()> callback) const {
        if (!m_state) return 0;
        if (m_state->canceled) {
            callback();
            return 0;
        }
        int id = m_state->nextId++;
        m_state->callbacks.emplace(id, std::move(callback));
        return id;
    }
    void Unregister(int id) const {
        if (m_state) m_state->callbacks.erase(id);
    }
    const CancellationState* Id() const { return m_state.get(); }

private:
    std::shared_ptr<CancellationState> m_state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource() : m_state(std::make_shared<CancellationState>()) {}
    CancellationToken Token() const { return CancellationToken(m_state); }
    bool IsCancellationRequested() const { return m_state->canceled; }
    void Cancel() {
        if (m_state->canceled) return;
        m_state->canceled = true;
        auto callbacks = std::move(m_state->callbacks);
        m_state->callbacks.clear();
        for (auto& [id, fn] : callbacks) fn();
    }
    // Canceled without running its callbacks: a world reset drops them, since they may hold
    // the subscriptions that hold this source (a cycle nothing else would free).
    void Abandon() {
        m_state->canceled = true;
        auto callbacks = std::move(m_state->callbacks);
        m_state->callbacks.clear();
    }
    // A source canceled when any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a,
                                                           const CancellationToken& b) {
        CancellationTokenSource s;
        std::weak_ptr<CancellationState> w = s.m_state;
        auto link = [w] {
            if (auto st = w.lock()) {
                CancellationTokenSource tmp(st);
                tmp.Cancel();
            }
        };
        a.Register(link);
        b.Register(link);
        return s;
    }

private:
    explicit CancellationTokenSource(std::shared_ptr<CancellationState> s) : m_state(std::move(s)) {}
    std::shared_ptr<CancellationState> m_state;
};

}  // namespace Engine
