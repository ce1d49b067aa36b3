#pragma once
// Which face a page-curl book shows: its closed cover, its open content, or nothing yet.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Controllers {

enum class BookState : int32_t { Locked = 0, Cover = 1, Content = 2, None = 3 };

enum class BookPageType : int32_t { LeftPage = 0, RightPage = 1 };

}  // namespace Tarn::Controllers

namespace Engine {
template <>
struct EnumInfo<Tarn::Controllers::BookState> {
    using enum Tarn::Controllers::BookState;
    static constexpr EnumEntry<Tarn::Controllers::BookState> entries[] = {
        {"Locked", Locked}, {"Cover", Cover}, {"Content", Content}, {"None", None}};
};
template <>
struct EnumInfo<Tarn::Controllers::BookPageType> {
    using enum Tarn::Controllers::BookPageType;
    static constexpr EnumEntry<Tarn::Controllers::BookPageType> entries[] = {{"LeftPage", LeftPage},
                                                                             {"RightPage", RightPage}};
};
}  // namespace Engine
