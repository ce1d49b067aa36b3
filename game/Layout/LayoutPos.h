#pragma once
// One named position of a layout and the items it accepts. State is kept in the table only.
#include <string>
#include <vector>

#include "engine/reflection/Reflection.h"
#include "game/Layout/LayoutPosItem.h"

namespace Tarn::Layout {

struct LayoutPos {
    std::string PosKey;
    bool State = false;
    std::vector<LayoutPosItem> Items;

    static void Reflect(Engine::TypeBuilder<LayoutPos>& t);
};

}  // namespace Tarn::Layout
