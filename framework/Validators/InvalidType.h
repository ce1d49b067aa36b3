#pragma once
#include "engine/reflection/EnumInfo.h"

namespace Basalt::Validators {

// What a validator found in a reference field: nothing set, or a reference to something gone.
enum class InvalidType { Null = 0, Miss = 1 };

}  // namespace Basalt::Validators

namespace Engine {
template <>
struct EnumInfo<Basalt::Validators::InvalidType> {
    using enum Basalt::Validators::InvalidType;
    static constexpr EnumEntry<Basalt::Validators::InvalidType> entries[] = {{"Null", Null}, {"Miss", Miss}};
};
}  // namespace Engine
