#pragma once
// The two-step delete button of a landscape slot: hidden, ready, armed, used.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class DeleteState : int32_t { Unknown = 0, Hide = 1, Default = 2, Confirm = 3, Delete = 4 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::DeleteState> {
    using enum Tarn::UI::DeleteState;
    static constexpr EnumEntry<Tarn::UI::DeleteState> entries[] = {
        {"Unknown", Unknown}, {"Hide", Hide}, {"Default", Default}, {"Confirm", Confirm}, {"Delete", Delete}};
};
}  // namespace Engine
