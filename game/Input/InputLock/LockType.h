#pragma once
// What an input lock blocks. The names are also the values of the flow action that sets a lock
// from data, so they are spelled exactly as content writes them.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Inputs {

enum class LockType : int32_t {
    None = 0,
    Click = 1,
    Drag = 2,
    Zoom = 4,
    Motion = 8,
    Photography = 16,
    All = -1,
    CameraRotate = 10,  // Drag | Motion
    OnlyPhoto = 15,     // Click | Drag | Zoom | Motion
};

constexpr LockType operator|(LockType a, LockType b) {
    return static_cast<LockType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LockType operator&(LockType a, LockType b) {
    return static_cast<LockType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LockType operator~(LockType a) {
    return static_cast<LockType>(~static_cast<int32_t>(a));
}
constexpr LockType& operator|=(LockType& a, LockType b) {
    return a = a | b;
}
constexpr LockType& operator&=(LockType& a, LockType b) {
    return a = a & b;
}

}  // namespace Tarn::Inputs

namespace Engine {
template <>
struct EnumInfo<Tarn::Inputs::LockType> {
    using enum Tarn::Inputs::LockType;
    static constexpr bool flags = true;
    static constexpr EnumEntry<Tarn::Inputs::LockType> entries[] = {
        {"None", None},
        {"Click", Click},
        {"Drag", Drag},
        {"Zoom", Zoom},
        {"Motion", Motion},
        {"Photography", Photography},
        {"All", All},
        {"CameraRotate", CameraRotate},
        {"OnlyPhoto", OnlyPhoto},
    };
};
}  // namespace Engine
