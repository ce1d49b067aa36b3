#pragma once
// The three notifications a stream sends to one subscriber. An error with no error handler is
// rethrown to whoever sent it, as the reactive library does.
#include <exception>
#include <functional>

namespace Engine::Rx {

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(std::exception_ptr)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) onNext(value);
    }
    void OnError(std::exception_ptr error) const {
        if (onError)
            onError(error);
        else
            std::rethrow_exception(error);
    }
    void OnCompleted() const {
        if (onCompleted) onCompleted();
    }
};

}  // namespace Engine::Rx
