#pragma once
// How a puzzle entered in a given state behaves towards back navigation.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles {

enum class PuzzleEnterType : int32_t {
    Hidden = 0,
    BackButton = 1,
    CloseButton = 2,
    SemiTransparent = 10,
    AutoBack = 20,
    NoEntry = 99,
};

}  // namespace Tarn::Puzzles

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::PuzzleEnterType> {
    using enum Tarn::Puzzles::PuzzleEnterType;
    static constexpr EnumEntry<Tarn::Puzzles::PuzzleEnterType> entries[] = {
        {"Hidden", Hidden},           {"BackButton", BackButton},
        {"CloseButton", CloseButton}, {"SemiTransparent", SemiTransparent},
        {"AutoBack", AutoBack},       {"NoEntry", NoEntry}};
};
}  // namespace Engine
