#pragma once
// ValueResult over a result that can be finished on the spot.
#include <memory>
#include <utility>

#include "framework/Utilities/ISyncableAsyncResult.h"

namespace Basalt::Utilities {

template <class T>
class SyncableValueResult : public ISyncableAsyncResult<T> {
public:
    using typename IAsyncResult<T>::Callback;

    SyncableValueResult(T result) : m_result(std::move(result)) {}
    explicit SyncableValueResult(std::shared_ptr<ISyncableAsyncResult<T>> asyncResult)
        : m_asyncResult(std::move(asyncResult)), m_result() {}

    T Wait() override { return m_asyncResult ? m_asyncResult->Wait() : m_result; }
    OnCompleteToken AddOnComplete(Callback callback) override {
        return m_asyncResult ? m_asyncResult->AddOnComplete(std::move(callback)) : 0;
    }
    void RemoveOnComplete(OnCompleteToken token) override {
        if (m_asyncResult) m_asyncResult->RemoveOnComplete(token);
    }
    bool IsCompleted() const override { return m_asyncResult ? m_asyncResult->IsCompleted() : true; }
    T Result() const override { return m_asyncResult ? m_asyncResult->Result() : m_result; }

    SyncableValueResult OnCompleted(Callback onComplete) const {
        if (!m_asyncResult)
            onComplete(m_result);
        else if (m_asyncResult->IsCompleted())
            onComplete(m_asyncResult->Result());
        else
            m_asyncResult->AddOnComplete(std::move(onComplete));
        return *this;
    }

private:
    std::shared_ptr<ISyncableAsyncResult<T>> m_asyncResult;
    T m_result;
};

}  // namespace Basalt::Utilities
