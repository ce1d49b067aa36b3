#pragma once
// Where a back target sorts in the back stack; Menu, UI and Dialog share one value and are
// interchangeable in every comparison.
#include <cstdint>

namespace Tarn::Inputs {

enum class BackPriority : int32_t {
    View = 0,
    ItemStorage = 2,
    Item = 3,
    Menu = 4,
    UI = 4,
    Dialog = 4,
};

}  // namespace Tarn::Inputs
