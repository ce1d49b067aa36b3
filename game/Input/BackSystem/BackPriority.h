#pragma once
// Where a back target sorts in the back stack; Menu, UI and Dialog share one value and are
// interchangeable in every comparison.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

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

namespace Engine {
// Names for logs and the debug overlay; the shared value reads as its first name, Menu.
template <>
struct EnumInfo<Tarn::Inputs::BackPriority> {
    using enum Tarn::Inputs::BackPriority;
    static constexpr EnumEntry<Tarn::Inputs::BackPriority> entries[] = {
        {"View", View},    {"ItemStorage", ItemStorage}, {"Item", Item}, {"Menu", Menu}, {"UI", UI},
        {"Dialog", Dialog}};
};
}  // namespace Engine
