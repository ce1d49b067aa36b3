#pragma once
// A counter colour for counts within a range (both ends inclusive).
#include <vector>

#include "engine/math/Color.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::UI::Photography {

struct CapacityColorSetting {
    // [minimum, maximum]; anything else holds no count.
    std::vector<int> range;
    Engine::Color color;

    bool Holds(int count) const { return range.size() == 2 && range[0] <= count && count <= range[1]; }

    static void Reflect(Engine::TypeBuilder<CapacityColorSetting>& t) {
        t.Field("range", &CapacityColorSetting::range);
        t.Field("color", &CapacityColorSetting::color);
    }
};

}  // namespace Tarn::UI::Photography
