#pragma once
// An item a layout position accepts, and whether it is the right one there.
#include <string>

#include "engine/reflection/Reflection.h"

namespace Tarn::Layout {

struct LayoutPosItem {
    std::string ItemKey;
    bool IsCorrect = false;

    static void Reflect(Engine::TypeBuilder<LayoutPosItem>& t);
};

}  // namespace Tarn::Layout
