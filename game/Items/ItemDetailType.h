#pragma once
// How the detail pop-up presents an item (None: no pop-up when it is added).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Items {

enum class ItemDetailType : int32_t {
    None = 0,
    OnlyIcon = 1,
    DescPage = 2,
    CloseUp = 3,
    PhotoWithText = 4,
};

}  // namespace Tarn::Items

namespace Engine {
template <>
struct EnumInfo<Tarn::Items::ItemDetailType> {
    using enum Tarn::Items::ItemDetailType;
    static constexpr EnumEntry<Tarn::Items::ItemDetailType> entries[] = {{"None", None},
                                                                         {"OnlyIcon", OnlyIcon},
                                                                         {"DescPage", DescPage},
                                                                         {"CloseUp", CloseUp},
                                                                         {"PhotoWithText", PhotoWithText}};
};
}  // namespace Engine
