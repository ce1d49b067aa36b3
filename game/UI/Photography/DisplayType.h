#pragma once
// How a photo counter shows itself: the count alone, or count and capacity coloured by range.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI::Photography {

enum class DisplayType : int32_t { Count = 0, Capacity = 1 };

}  // namespace Tarn::UI::Photography

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::Photography::DisplayType> {
    using enum Tarn::UI::Photography::DisplayType;
    static constexpr EnumEntry<Tarn::UI::Photography::DisplayType> entries[] = {{"Count", Count},
                                                                                {"Capacity", Capacity}};
};
}  // namespace Engine
