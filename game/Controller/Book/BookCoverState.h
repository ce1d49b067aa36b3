#pragma once
// Where a cover leaf stands: closed, turning open, open, turning shut.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Controllers {

enum class BookCoverState : int32_t { Cover = 0, Cover_To_Page = 1, Page = 2, Page_To_Cover = 3 };

}  // namespace Tarn::Controllers

namespace Engine {
template <>
struct EnumInfo<Tarn::Controllers::BookCoverState> {
    using enum Tarn::Controllers::BookCoverState;
    static constexpr EnumEntry<Tarn::Controllers::BookCoverState> entries[] = {
        {"Cover", Cover}, {"Cover_To_Page", Cover_To_Page}, {"Page", Page}, {"Page_To_Cover", Page_To_Cover}};
};
}  // namespace Engine
