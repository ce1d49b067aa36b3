#pragma once
// The kind of shader property a click effect animates.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn {

enum class EffectPropertyType : int32_t { Float = 0, Vector3 = 1, Color = 2 };

// The shader properties a click effect may animate; the member's name is the property's.
enum class EffectPropertyName : int32_t { _Movement = 0 };

}  // namespace Tarn

namespace Engine {
template <>
struct EnumInfo<Tarn::EffectPropertyType> {
    using enum Tarn::EffectPropertyType;
    static constexpr EnumEntry<Tarn::EffectPropertyType> entries[] = {
        {"Float", Float}, {"Vector3", Vector3}, {"Color", Color}};
};
template <>
struct EnumInfo<Tarn::EffectPropertyName> {
    using enum Tarn::EffectPropertyName;
    static constexpr EnumEntry<Tarn::EffectPropertyName> entries[] = {{"_Movement", _Movement}};
};
}  // namespace Engine
