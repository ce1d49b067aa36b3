#pragma once
// The UI layers a text or a part is shown on.
#include <cstdint>

#include "engine/reflection/EnumInfo.h"

namespace Tarn::UI {

enum class LayerType : int32_t {
    Overall = 0,
    Upper = 1,
    Middle = 2,
    Lower = 3,
};

}  // namespace Tarn::UI

namespace Engine {
template <>
struct EnumInfo<Tarn::UI::LayerType> {
    using enum Tarn::UI::LayerType;
    static constexpr EnumEntry<Tarn::UI::LayerType> entries[] = {
        {"Overall", Overall}, {"Upper", Upper}, {"Middle", Middle}, {"Lower", Lower}};
};
}  // namespace Engine
