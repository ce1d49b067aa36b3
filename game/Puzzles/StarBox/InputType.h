#pragma once
// How a stick command moves its stick; Manual when the view has already placed it.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Puzzles::StarBox {

enum class InputType : int32_t { Cmd_Pull = 0, Cmd_Push = 1, Cmd_Auto = 2, Manual = 10 };

}  // namespace Tarn::Puzzles::StarBox

namespace Engine {
template <>
struct EnumInfo<Tarn::Puzzles::StarBox::InputType> {
    using enum Tarn::Puzzles::StarBox::InputType;
    static constexpr EnumEntry<Tarn::Puzzles::StarBox::InputType> entries[] = {
        {"Cmd_Pull", Cmd_Pull}, {"Cmd_Push", Cmd_Push}, {"Cmd_Auto", Cmd_Auto}, {"Manual", Manual}};
};
}  // namespace Engine
