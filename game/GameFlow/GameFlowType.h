#pragma once
// The kind of a flow action; the numbers are stored in the flow graph.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::GameFlow {

enum class GameFlowType : int32_t {
    Unknown = 0,
    GameFlow = 1,
    Panorama = 5,
    Transfer = 10,
    NP_Click = 20,
    Puzzle = 30,
    Cinema = 40,
    Talk = 50,
    Flag = 60,
};

}  // namespace Tarn::GameFlow

namespace Engine {
template <>
struct EnumInfo<Tarn::GameFlow::GameFlowType> {
    using enum Tarn::GameFlow::GameFlowType;
    static constexpr EnumEntry<Tarn::GameFlow::GameFlowType> entries[] = {
        {"Unknown", Unknown},   {"GameFlow", GameFlow}, {"Panorama", Panorama},
        {"Transfer", Transfer}, {"NP_Click", NP_Click}, {"Puzzle", Puzzle},
        {"Cinema", Cinema},     {"Talk", Talk},         {"Flag", Flag}};
};
}  // namespace Engine
