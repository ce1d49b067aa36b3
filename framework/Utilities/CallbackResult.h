#pragma once
// A result completed by its owner with Complete; the first completion wins. Callbacks may be
// added and removed from any thread.
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "framework/Utilities/IAsyncResult.h"

namespace Basalt::Utilities {

template <class T>
class CallbackResult : public IAsyncResult<T> {
public:
    using typename IAsyncResult<T>::Callback;

    CallbackResult() = default;

    OnCompleteToken AddOnComplete(Callback callback) override {
        std::lock_guard lock(m_mutex);
        OnCompleteToken token = ++m_lastToken;
        m_onComplete.emplace_back(token, std::move(callback));
        return token;
    }
    void RemoveOnComplete(OnCompleteToken token) override {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_onComplete, [&](const auto& entry) { return entry.first == token; });
    }
    bool IsCompleted() const override { return m_isCompleted; }
    T Result() const override { return m_result; }

    // Marks the result completed with `result` and calls the callbacks in the order added (they
    // stay registered). A later Complete does nothing. A throwing callback stops the calls; the
    // result stays completed.
    void Complete(T result) {
        if (m_isCompleted) return;
        m_isCompleted = true;
        m_result = std::move(result);
        std::vector<std::pair<OnCompleteToken, Callback>> callbacks;
        {
            std::lock_guard lock(m_mutex);
            callbacks = m_onComplete;
        }
        for (const auto& [token, callback] : callbacks) callback(m_result);
    }

private:
    std::mutex m_mutex;
    std::vector<std::pair<OnCompleteToken, Callback>> m_onComplete;
    OnCompleteToken m_lastToken = 0;
    bool m_isCompleted = false;
    T m_result{};
};

}  // namespace Basalt::Utilities
