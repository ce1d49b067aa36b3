#pragma once
// Either a ready value or a pending result, behind one interface. Copies share the pending
// result; a ready value never keeps or calls OnComplete callbacks.
#include <memory>
#include <utility>

#include "framework/Utilities/IAsyncResult.h"

namespace Basalt::Utilities {

namespace detail {
// The ready-or-pending value over a pending result of type Pending (which is also the
// interface the value presents).
template <class T, class Pending>
class ValueResultOf : public Pending {
public:
    using typename IAsyncResult<T>::Callback;

    ValueResultOf(T result) : m_result(std::move(result)) {}
    explicit ValueResultOf(std::shared_ptr<Pending> asyncResult)
        : m_asyncResult(std::move(asyncResult)), m_result() {}

    OnCompleteToken AddOnComplete(Callback callback) override {
        return m_asyncResult ? m_asyncResult->AddOnComplete(std::move(callback)) : 0;
    }
    void RemoveOnComplete(OnCompleteToken token) override {
        if (m_asyncResult) m_asyncResult->RemoveOnComplete(token);
    }
    bool IsCompleted() const override { return m_asyncResult ? m_asyncResult->IsCompleted() : true; }
    T Result() const override { return m_asyncResult ? m_asyncResult->Result() : m_result; }

protected:
    // Calls `onComplete` now when the value is there, else when the pending result completes.
    void CallOrDefer(Callback onComplete) const {
        if (!m_asyncResult)
            onComplete(m_result);
        else if (m_asyncResult->IsCompleted())
            onComplete(m_asyncResult->Result());
        else
            m_asyncResult->AddOnComplete(std::move(onComplete));
    }

    std::shared_ptr<Pending> m_asyncResult;
    T m_result;
};
}  // namespace detail

template <class T>
class ValueResult : public detail::ValueResultOf<T, IAsyncResult<T>> {
public:
    using Base = detail::ValueResultOf<T, IAsyncResult<T>>;
    using Base::Base;
    using typename Base::Callback;

    // Calls `onComplete` now when the value is there, else when the pending result completes.
    ValueResult OnCompleted(Callback onComplete) const {
        this->CallOrDefer(std::move(onComplete));
        return *this;
    }
};

}  // namespace Basalt::Utilities
