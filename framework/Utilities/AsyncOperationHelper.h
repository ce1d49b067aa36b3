#pragma once
// Attaching completion callbacks to any result, and wrapping a pending result as a value result.
#include <concepts>
#include <memory>

#include "framework/Utilities/IAsyncResult.h"
#include "framework/Utilities/ISyncableAsyncResult.h"
#include "framework/Utilities/SyncableValueResult.h"
#include "framework/Utilities/ValueResult.h"

namespace Basalt::Utilities::AsyncOperationHelper {

template <class R>
concept AsyncResult = std::derived_from<R, IAsyncResult<typename R::ValueType>>;

// Calls `onComplete` now with the result when it is completed, else when it completes.
// Returns the given result for chaining.
template <AsyncResult R>
R& OnCompleted(R& asyncResult, typename R::Callback onComplete) {
    if (asyncResult.IsCompleted())
        onComplete(asyncResult.Result());
    else
        asyncResult.AddOnComplete(std::move(onComplete));
    return asyncResult;
}

template <AsyncResult R>
std::shared_ptr<R> OnCompleted(std::shared_ptr<R> asyncResult, typename R::Callback onComplete) {
    OnCompleted(*asyncResult, std::move(onComplete));
    return asyncResult;
}

template <AsyncResult R>
auto AsValueResult(std::shared_ptr<R> asyncResult) {
    using T = typename R::ValueType;
    if constexpr (std::derived_from<R, ISyncableAsyncResult<T>>)
        return SyncableValueResult<T>(std::shared_ptr<ISyncableAsyncResult<T>>(std::move(asyncResult)));
    else
        return ValueResult<T>(std::shared_ptr<IAsyncResult<T>>(std::move(asyncResult)));
}

}  // namespace Basalt::Utilities::AsyncOperationHelper
