/*
 * Adds Wait and a chainable OnCompleted to the ready-or-pending base; both choose their path by
 * whether a pending result is held.
 */
#pragma once
// ValueResult over a result that can be finished on the spot.
#include <memory>
#include <utility>

#include "framework/Utilities/ISyncableAsyncResult.h"
#include "framework/Utilities/ValueResult.h"

namespace Basalt::Utilities {

template <class T>
class SyncableValueResult : public detail::ValueResultOf<T, ISyncableAsyncResult<T>> {
public:
    using Base = detail::ValueResultOf<T, ISyncableAsyncResult<T>>;
    using Base::Base;
    using typename Base::Callback;

    // A ready value returns at once; otherwise the pending result's own Wait supplies it.
    T Wait() override { return this->m_asyncResult ? this->m_asyncResult->Wait() : this->m_result; }

    // The returned copy shares the same pending result.
    SyncableValueResult OnCompleted(Callback onComplete) const {
        this->CallOrDefer(std::move(onComplete));
        return *this;
    }
};

}  // namespace Basalt::Utilities
