#pragma once
// The backpack bar's logical state (the controller's; the view has its own).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Items {

enum class ItemStorageState : int32_t { Hide = 0, Show = 1, Close = 2, Open = 3 };

}  // namespace Tarn::Items

namespace Engine {
template <>
struct EnumInfo<Tarn::Items::ItemStorageState> {
    using enum Tarn::Items::ItemStorageState;
    static constexpr EnumEntry<Tarn::Items::ItemStorageState> entries[] = {
        {"Hide", Hide}, {"Show", Show}, {"Close", Close}, {"Open", Open}};
};
}  // namespace Engine
