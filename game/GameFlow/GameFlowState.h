#pragma once
// A node's standing for the rule that decides which nodes are open.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::GameFlow {

enum class GameFlowState : int32_t {
    Running = 0,
    Lock = 1,
    Completed = 2,
};

}  // namespace Tarn::GameFlow

namespace Engine {
template <>
struct EnumInfo<Tarn::GameFlow::GameFlowState> {
    using enum Tarn::GameFlow::GameFlowState;
    static constexpr EnumEntry<Tarn::GameFlow::GameFlowState> entries[] = {
        {"Running", Running}, {"Lock", Lock}, {"Completed", Completed}};
};
}  // namespace Engine
