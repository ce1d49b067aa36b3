#pragma once
// When an entry applies: as its action is entered (Start) or exited (End).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::GameFlow {

enum class FlowMode : int32_t {
    Enter = 1,
    Exit = 10,
};

}  // namespace Tarn::GameFlow

namespace Engine {
template <>
struct EnumInfo<Tarn::GameFlow::FlowMode> {
    using enum Tarn::GameFlow::FlowMode;
    static constexpr EnumEntry<Tarn::GameFlow::FlowMode> entries[] = {{"Enter", Enter}, {"Exit", Exit}};
};
}  // namespace Engine
