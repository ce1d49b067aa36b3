#pragma once
// Either a ready value or a pending result, behind one interface. Copies share the pending
// result; a ready value never keeps or calls OnComplete callbacks.
#include <memory>
#include <utility>

#include "framework/Utilities/IAsyncResult.h"

namespace Basalt::Utilities {

template <class T>
class ValueResult : public IAsyncResult<T> {
public:
    using typename IAsyncResult<T>::Callback;

    ValueResult(T result) : m_result(std::move(result)) {}
    explicit ValueResult(std::shared_ptr<IAsyncResult<T>> asyncResult)
        : m_asyncResult(std::move(asyncResult)), m_result() {}

    OnCompleteToken AddOnComplete(Callback callback) override {
        return m_asyncResult ? m_asyncResult->AddOnComplete(std::move(callback)) : 0;
    }
    void RemoveOnComplete(OnCompleteToken token) override {
        if (m_asyncResult) m_asyncResult->RemoveOnComplete(token);
    }
    bool IsCompleted() const override { return m_asyncResult ? m_asyncResult->IsCompleted() : true; }
    T Result() const override { return m_asyncResult ? m_asyncResult->Result() : m_result; }

    // Calls `onComplete` now when the value is there, else when the pending result completes.
    ValueResult OnCompleted(Callback onComplete) const {
        if (!m_asyncResult)
            onComplete(m_result);
        else if (m_asyncResult->IsCompleted())
            onComplete(m_asyncResult->Result());
        else
            m_asyncResult->AddOnComplete(std::move(onComplete));
        return *this;
    }

private:
    std::shared_ptr<IAsyncResult<T>> m_asyncResult;
    T m_result;
};

}  // namespace Basalt::Utilities
