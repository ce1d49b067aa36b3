#pragma once
// The flow jumps the debug console offers: the first group of each chapter's first step.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::DebugTools {

enum class SelectGameFlow : int32_t {
    Ch1 = 10101,
    Ch2 = 20101,
    Ch3 = 30101,
    Ch4 = 40101,
    Ch5 = 50101,
    Ch6 = 60101,
    Ch7 = 70101,
    Ch8 = 80101,
    Ch9 = 90101,
    Ch10 = 100101,
};

}  // namespace Tarn::DebugTools

namespace Engine {
template <>
struct EnumInfo<Tarn::DebugTools::SelectGameFlow> {
    using enum Tarn::DebugTools::SelectGameFlow;
    static constexpr EnumEntry<Tarn::DebugTools::SelectGameFlow> entries[] = {
        {"Ch1", Ch1}, {"Ch2", Ch2}, {"Ch3", Ch3}, {"Ch4", Ch4}, {"Ch5", Ch5},
        {"Ch6", Ch6}, {"Ch7", Ch7}, {"Ch8", Ch8}, {"Ch9", Ch9}, {"Ch10", Ch10},
    };
};
}  // namespace Engine
