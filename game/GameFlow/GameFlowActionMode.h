/*
 * Names the three stages of an action's run and gives reflection their texts;
 * GameFlowBase::OnCompleted ignores an action that is already Completed.
 */
#pragma once
// Progress of one flow action.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::GameFlow {

enum class GameFlowActionMode : int32_t {
    Waiting = 0,
    Running = 1,
    Completed = 2,
};

}  // namespace Tarn::GameFlow

namespace Engine {
template <>
struct EnumInfo<Tarn::GameFlow::GameFlowActionMode> {
    using enum Tarn::GameFlow::GameFlowActionMode;
    static constexpr EnumEntry<Tarn::GameFlow::GameFlowActionMode> entries[] = {
        {"Waiting", Waiting}, {"Running", Running}, {"Completed", Completed}};
};
}  // namespace Engine
