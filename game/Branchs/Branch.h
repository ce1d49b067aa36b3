#pragma once
// A complete set of content settings; the save store keys its records by it too.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Branchs {

enum class Branch : int32_t {
    Production = 1,
    Unknown = 99,
};

}  // namespace Tarn::Branchs

namespace Engine {
template <>
struct EnumInfo<Tarn::Branchs::Branch> {
    using enum Tarn::Branchs::Branch;
    static constexpr EnumEntry<Tarn::Branchs::Branch> entries[] = {
        {"Production", Production},
        {"Unknown", Unknown},
    };
};
}  // namespace Engine
