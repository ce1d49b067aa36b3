#pragma once
// The phase of a flow message. The numbers are stored in content and saves.
#include <cstdint>

namespace Tarn::Common {

enum class ActionState : int32_t {
    Unknown = 0,
    Start = 1,
    Skip = 2,
    Pending = 3,
    End = 10,
    Preload = 20,
};

}  // namespace Tarn::Common
