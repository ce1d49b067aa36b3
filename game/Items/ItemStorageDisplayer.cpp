/*
 * Spreads item rows over the bar's slots and keeps two animator flags in step with one ViewState.
 * Display rebuilds everything, while Remove empties a single slot and leaves a gap that Sort can
 * close. A slot is filled before its own Display runs, because it builds the icon from the row it
 * was given. The drag handler and dragging space are passed on during the fill, so a handler set
 * later reaches a slot only at its next fill.
 */
#include "game/Items/ItemStorageDisplayer.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemStorageSlot.h"

namespace Tarn::Items {

void ItemStorageDisplayer::Awake() {
    if (!m_animator) m_animator = GetComponent<Engine::Animator>();
}

void ItemStorageDisplayer::Start() {
    // m_state starts as Open, so the early return in PerformClose does not apply and the animator
    // really receives Open = false. With Close as the starting value this call would do nothing.
    PerformClose();
}

void ItemStorageDisplayer::Fill(ItemStorageSlot* slot, ItemData* data) {
    slot->SetDraggingSpace(m_draggingSpace.get());
    slot->SetItemDragHandler(m_itemDragHandler);
    slot->SetupData(data);
}

void ItemStorageDisplayer::Display(const std::vector<ItemData*>& items) {
    if (m_itemStorageSlots.empty()) return;
    for (const auto& slot : m_itemStorageSlots)
        if (slot) slot->RemoveItem();
    // Hidden rows are filtered out first so that they leave no gaps. With 5 slots and 7 visible
    // rows, the first 5 are shown, then i = 5 logs one warning and ends the loop.
    std::vector<ItemData*> shown;
    for (ItemData* row : items)
        if (row && !row->IsHidden) shown.push_back(row);
    for (size_t i = 0; i < shown.size(); ++i) {
        if (i >= m_itemStorageSlots.size()) {
            Engine::Debug::LogWarning("道具Slos設定量不足");
            break;
        }
        ItemStorageSlot* slot = m_itemStorageSlots[i].get();
        if (!slot) continue;
        Fill(slot, shown[i]);
        slot->Display();
    }
}

void ItemStorageDisplayer::PerformOpen() {
    if (m_state == ViewState::Open) return;
    m_state = ViewState::Open;
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Open", true);
}

void ItemStorageDisplayer::PerformClose() {
    if (m_state == ViewState::Close) return;
    m_state = ViewState::Close;
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Open", false);
}

void ItemStorageDisplayer::PerformHide() {
    if (m_state == ViewState::Hide) return;
    m_state = ViewState::Hide;
    if (Engine::Animator* animator = m_animator.get()) {
        // Clears both flags, unlike PerformClose, which leaves Show as it was.
        animator->SetBool("Show", false);
        animator->SetBool("Open", false);
    }
}

void ItemStorageDisplayer::PerformShow() {
    if (m_state == ViewState::Show) return;
    m_state = ViewState::Show;
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Show", true);
}

void ItemStorageDisplayer::Remove(std::string_view key) {
    for (const auto& ref : m_itemStorageSlots) {
        ItemStorageSlot* slot = ref.get();
        if (slot && !slot->IsEmpty() && slot->Data->Key() == key) {
            slot->RemoveItem();
            return;
        }
    }
    Engine::Debug::LogWarning(Engine::Format("Try remove item {0} but not found", key));
}

void ItemStorageDisplayer::Sort() {
    const size_t n = m_itemStorageSlots.size();
    // Each pass carries empty slots towards the end, so the range can shrink by one. With [-, A,
    // -, B], the first pass gives [A, -, B, -] and the second [A, B, -, -]. A missing slot
    // reference is skipped, and items do not move across it.
    for (size_t m = n; m >= 2; --m) {
        for (size_t i = 0; i + 1 < m; ++i) {
            ItemStorageSlot* slot = m_itemStorageSlots[i].get();
            ItemStorageSlot* next = m_itemStorageSlots[i + 1].get();
            if (!slot || !next || !slot->IsEmpty()) continue;
            // The row must be copied over before RemoveItem, which sets next->Data to null.
            // RemoveItem also destroys the old icon, so the loop at the end has the new slot build
            // its own.
            Fill(slot, next->Data);
            next->RemoveItem();
        }
    }
    for (const auto& ref : m_itemStorageSlots)
        if (ItemStorageSlot* slot = ref.get(); slot && !slot->IsEmpty()) slot->Display();
}

bool ItemStorageDisplayer::HasItem(std::string_view key) const {
    // Tests Data alone, not IsEmpty, so a row with an empty Target still counts here although
    // Remove would pass over it.
    for (const auto& ref : m_itemStorageSlots)
        if (const ItemStorageSlot* slot = ref.get(); slot && slot->Data && slot->Data->Key() == key)
            return true;
    return false;
}

ItemStorageSlot* ItemStorageDisplayer::GetEmptySlot() const {
    for (const auto& ref : m_itemStorageSlots)
        if (ItemStorageSlot* slot = ref.get(); slot && slot->IsEmpty()) return slot;
    return nullptr;
}

std::vector<ItemStorageSlot*> ItemStorageDisplayer::enabledItemList() const {
    std::vector<ItemStorageSlot*> filled;
    for (const auto& ref : m_itemStorageSlots)
        if (ItemStorageSlot* slot = ref.get(); slot && !slot->IsEmpty()) filled.push_back(slot);
    return filled;
}

void ItemStorageDisplayer::Reflect(Engine::TypeBuilder<ItemStorageDisplayer>& t) {
    t.Field("m_itemStorageSlots", &ItemStorageDisplayer::m_itemStorageSlots);
    t.Field("m_draggingSpace", &ItemStorageDisplayer::m_draggingSpace);
    t.Field("m_animator", &ItemStorageDisplayer::m_animator);
}

}  // namespace Tarn::Items
