#pragma once
// The kind of build; its name appears in the version text, the save file name and the remote
// version key.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Common {

enum class BuildEnvironment : int32_t {
    Release = 0,
    Test = 1,
    Develop = 2,
    Demo = 3,
    NoText = 4,
};

}  // namespace Tarn::Common

namespace Engine {
template <>
struct EnumInfo<Tarn::Common::BuildEnvironment> {
    using enum Tarn::Common::BuildEnvironment;
    static constexpr EnumEntry<Tarn::Common::BuildEnvironment> entries[] = {
        {"Release", Release}, {"Test", Test}, {"Develop", Develop}, {"Demo", Demo}, {"NoText", NoText},
    };
};
}  // namespace Engine
