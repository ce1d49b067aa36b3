#pragma once
// What a cell of the star box holds. Numbers a pattern gives beyond these are kept as they are:
// they never fall and block like walls.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles::StarBox {

enum class NodeType : int32_t { Unknown = -1, Empty = 0, Player = 1, Enemy = 2, Obstacle = 3 };

}  // namespace Tarn::Puzzles::StarBox

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::StarBox::NodeType> {
    using enum Tarn::Puzzles::StarBox::NodeType;
    static constexpr EnumEntry<Tarn::Puzzles::StarBox::NodeType> entries[] = {
        {"Unknown", Unknown}, {"Empty", Empty}, {"Player", Player}, {"Enemy", Enemy}, {"Obstacle", Obstacle}};
};
}  // namespace Engine
