/*
 * Lists the fields of a layout row for reflection, nested as the data is: the row holds positions,
 * and each position holds its accepted items.
 */
#include "game/Layout/LayoutInfo.h"

namespace Tarn::Layout {

void LayoutPosItem::Reflect(Engine::TypeBuilder<LayoutPosItem>& t) {
    t.Field("ItemKey", &LayoutPosItem::ItemKey);
    t.Field("IsCorrect", &LayoutPosItem::IsCorrect);
}

void LayoutPos::Reflect(Engine::TypeBuilder<LayoutPos>& t) {
    t.Field("PosKey", &LayoutPos::PosKey);
    t.Field("State", &LayoutPos::State);
    t.Field("Items", &LayoutPos::Items);
}

void LayoutInfo::Reflect(Engine::TypeBuilder<LayoutInfo>& t) {
    // The row's type and target belong to InfoBase, so they are not listed here.
    t.Base<Settings::InfoBase>();
    t.Field("NPOKey", &LayoutInfo::NPOKey);
    t.Field("Positions", &LayoutInfo::Positions);
}

}  // namespace Tarn::Layout
