#pragma once
// What a snapshot was judged to be.
#include "engine/reflection/EnumInfo.h"

namespace Tarn::PhotographySystem {

enum class ResultType { Unknown = 0, Scenary_Success = 3, NP_Contains = 4 };

}  // namespace Tarn::PhotographySystem

namespace Engine {
template <>
struct EnumInfo<Tarn::PhotographySystem::ResultType> {
    using enum Tarn::PhotographySystem::ResultType;
    static constexpr EnumEntry<Tarn::PhotographySystem::ResultType> entries[] = {
        {"Unknown", Unknown}, {"Scenary_Success", Scenary_Success}, {"NP_Contains", NP_Contains}};
};
}  // namespace Engine
