#pragma once
#include "framework/Utilities/IAsyncResult.h"

namespace Basalt::Utilities {

// A result whose operation can be finished on the spot.
template <class T>
class ISyncableAsyncResult : public IAsyncResult<T> {
public:
    // Finishes the operation at once if it is still pending and returns the result.
    virtual T Wait() = 0;
};

}  // namespace Basalt::Utilities
