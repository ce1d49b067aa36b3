#pragma once
// What a tap on an item offers. Kept on every row for the editor; nothing reads it at run time.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Items {

enum class ItemClickType : int32_t {
    None = 0,
    OS = 1,
    Detail = 2,
};

}  // namespace Tarn::Items

namespace Engine {
template <>
struct EnumInfo<Tarn::Items::ItemClickType> {
    using enum Tarn::Items::ItemClickType;
    static constexpr EnumEntry<Tarn::Items::ItemClickType> entries[] = {
        {"None", None}, {"OS", OS}, {"Detail", Detail}};
};
}  // namespace Engine
