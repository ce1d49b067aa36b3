#pragma once
// How one version compares with another (the common-namespace twin of the remote check's).
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class CompareResult : int32_t {
    Larger = 0,
    Equal = 1,
    Smaller = 2,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::CompareResult> {
    using enum Tarn::Common::CompareResult;
    static constexpr EnumEntry<Tarn::Common::CompareResult> entries[] = {
        {"Larger", Larger},
        {"Equal", Equal},
        {"Smaller", Smaller},
    };
};
}  // namespace Engine
