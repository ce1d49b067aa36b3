#pragma once
// What drives the pointer: the mouse (or touch), or the gamepad's virtual mouse.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Inputs {

enum class InputDevice : int32_t { Mouse = 0, Gamepad = 1 };

}  // namespace Tarn::Inputs

namespace Engine {
template <>
struct EnumInfo<Tarn::Inputs::InputDevice> {
    using enum Tarn::Inputs::InputDevice;
    static constexpr EnumEntry<Tarn::Inputs::InputDevice> entries[] = {{"Mouse", Mouse},
                                                                       {"Gamepad", Gamepad}};
};
}  // namespace Engine
