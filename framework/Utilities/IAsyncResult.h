#pragma once
// A result that may be ready now or later. A result that completes calls its OnComplete
// callbacks once with its value.
#include <cstdint>
#include <functional>

namespace Basalt::Utilities {

// Names one added OnComplete callback so that it can be removed again; 0 names none.
using OnCompleteToken = uint64_t;

template <class T>
class IAsyncResult {
public:
    using ValueType = T;
    using Callback = std::function<void(const T&)>;

    virtual ~IAsyncResult() = default;
    virtual OnCompleteToken AddOnComplete(Callback callback) = 0;
    virtual void RemoveOnComplete(OnCompleteToken token) = 0;
    virtual bool IsCompleted() const = 0;
    virtual T Result() const = 0;
};

}  // namespace Basalt::Utilities
