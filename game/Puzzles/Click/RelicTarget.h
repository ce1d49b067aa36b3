#pragma once
// The kinds of relic in the relic puzzle, and of the places they go to.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class RelicTarget : int32_t {
    Hat = 0,
    SteelCup = 1,
    Necklace = 2,
    Unknown = 99,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::RelicTarget> {
    using enum Tarn::Puzzles::RelicTarget;
    static constexpr EnumEntry<Tarn::Puzzles::RelicTarget> entries[] = {
        {"Hat", Hat}, {"SteelCup", SteelCup}, {"Necklace", Necklace}, {"Unknown", Unknown}};
};
}  // namespace Engine
