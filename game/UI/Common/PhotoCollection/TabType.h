#pragma once
// How a collection tab shows its count: not at all, as a number, or as a fraction.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class TabType : int32_t { Empty = 0, Count = 1, Fraciton = 2 };

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::TabType> {
    using enum Tarn::UI::TabType;
    static constexpr EnumEntry<Tarn::UI::TabType> entries[] = {
        {"Empty", Empty}, {"Count", Count}, {"Fraciton", Fraciton}};
};
}  // namespace Engine
