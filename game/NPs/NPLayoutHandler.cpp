/*
 * Shows in the scene which item occupies each layout position. UpdateLayout reads the position's
 * current state from LayoutManager and switches every slot target to match, so it can be repeated
 * at any time.
 */
#include "game/NPs/NPLayoutHandler.h"

#include "game/Layout/LayoutManager.h"

namespace Tarn {

void SlotItem::Reflect(Engine::TypeBuilder<SlotItem>& t) {
    t.Field("ItemKey", &SlotItem::ItemKey);
    t.Field("Target", &SlotItem::Target);
}

void LayoutParam::Reflect(Engine::TypeBuilder<LayoutParam>& t) {
    t.Field("LayoutSlotInfo", &LayoutParam::LayoutSlotInfo);
    t.Field("SlotItems", &LayoutParam::SlotItems);
}

void NPLayoutHandler::Reflect(Engine::TypeBuilder<NPLayoutHandler>& t) {
    t.Field("LayoutParams", &NPLayoutHandler::LayoutParams);
}

void NPLayoutHandler::UpdateLayout() {
    for (const LayoutParam& param : LayoutParams) {
        const Layout::LayoutManager::LayoutPosInfo& pos = Layout::LayoutManager::I()->GetPosInfo(
            param.LayoutSlotInfo.LayoutKey, param.LayoutSlotInfo.LayoutPosition);
        // If the position is active and holds item B, the target for B goes on and those for A and
        // C go off. An inactive position turns all its targets off.
        for (const SlotItem& item : param.SlotItems)
            if (Engine::GameObject* target = item.Target.get())
                target->SetActive(pos.Active && pos.CurrentItemKey == item.ItemKey);
    }
}

}  // namespace Tarn
