#pragma once
// A reference to one position of one layout.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Layout {

struct LayoutSlotInfo {
    std::string LayoutKey;
    std::string LayoutPosition;

    static void Reflect(Engine::TypeBuilder<LayoutSlotInfo>& t);
};

}  // namespace Tarn::Layout
