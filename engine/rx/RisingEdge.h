#pragma once
// The values of a stream that cross a threshold upwards: a value passes when it is above the
// threshold and the one before it was not. The first value only primes the filter, so a
// trigger already held when the subscription starts does not count as a press.
#include <memory>
#include <optional>

#include "engine/rx/Observable.h"

namespace Engine::Rx {

template <class T>
Observable<T> RisingEdge(const Observable<T>& source, T threshold) {
    return Observable<T>([source, threshold](const Observer<T>& o) {
        auto last = std::make_shared<std::optional<T>>();
        Observer<T> up;
        up.onNext = [o, last, threshold](const T& v) {
            const std::optional<T> previous = *last;
            *last = v;
            if (previous && *previous <= threshold && v > threshold) o.OnNext(v);
        };
        up.onError = [o](std::exception_ptr e) { o.OnError(e); };
        up.onCompleted = [o] { o.OnCompleted(); };
        return source.Subscribe(up);
    });
}

}  // namespace Engine::Rx
