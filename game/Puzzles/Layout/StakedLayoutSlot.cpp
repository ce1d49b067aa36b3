/*
 * Keeps track of which visual stands in a slot and whether it is the expected one. Items from the
 * backpack, from a dragged visual and from scene events all end in HandleItemInteractived, and
 * PickUp undoes such a placement. Both keep CurrentActivedSlotItem, IsCorrected, the collider and
 * the reported layout state in step. Init has to run first, because it gives the visuals their way
 * back to the slot; CurrentPuzzle then opens the slot for input, and BeforePuzzle and AfterPuzzle
 * close it.
 */
#include "game/Puzzles/Layout/StakedLayoutSlot.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Common/PuzzleSoundExt.h"
#include "game/Puzzles/Layout/StakedLayoutSlotItem.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void StakedLayoutSlot::Init(const PuzzleOSData& data) {
    osData = data;
    // Visuals learn their home slot here; a drag needs it to empty the slot and to return. Dead
    // references in the list are skipped.
    for (auto& ref : m_slotItems)
        if (StakedLayoutSlotItem* item = ref.get()) item->Init(this);
    if (DisableDetectAtInit) DisableDetection();
}

void StakedLayoutSlot::EnableDetection() {
    // A slot that locked on its correct item keeps its collider as it is; both detection methods
    // return early then.
    if (IsCorrected && LockWhenCorrected) return;
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(true);
}

void StakedLayoutSlot::DisableDetection() {
    if (IsCorrected && LockWhenCorrected) return;
    if (auto* collider = GetComponent<Engine::Collider2D>()) collider->SetEnabled(false);
}

void StakedLayoutSlot::SetItemsDraggable(bool draggable) {
    for (auto& ref : m_slotItems)
        if (StakedLayoutSlotItem* item = ref.get()) item->SetDraggable(draggable);
}

void StakedLayoutSlot::SetInteractable(bool interactable) {
    if (Items::ItemInteractivable* target = m_itemInteractivable.get())
        target->m_interactivable = interactable;
}

void StakedLayoutSlot::BeforePuzzle() {
    SetInteractable(false);
    SetItemsDraggable(false);
}

void StakedLayoutSlot::AfterPuzzle() {
    SetInteractable(false);
    SetItemsDraggable(false);
}

void StakedLayoutSlot::CurrentPuzzle() {
    SetItemsDraggable(true);
    SetInteractable(true);
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    // The lists are emptied before adding, so entering the state again does not register a handler
    // twice. This also drops listeners that others put on the same drop target, so they must be
    // added after this call.
    target->OnItemInteractived.Clear();
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&StakedLayoutSlot::OnDropTargetUsed>(this));
    target->OnItemInteractiveFailed.Clear();
    target->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&StakedLayoutSlot::HandleItemInteractiveFailed>(this));
}

void StakedLayoutSlot::OnDropTargetUsed(const std::string& itemKey) {
    // A slot that cannot show the item leaves it in the backpack.
    if (!Placable(itemKey)) return;
    // The item is taken only after the check above, and before the placement, whose listeners may
    // react to the slot at once.
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    HandleItemInteractived(itemKey, true, true);
}

StakedLayoutSlotItem* StakedLayoutSlot::FindItem(const std::string& itemKey) const {
    // The first visual with a matching key wins, so a duplicate key further down the list is never
    // shown.
    for (const auto& ref : m_slotItems)
        if (StakedLayoutSlotItem* item = ref.get(); item && item->ItemKey == itemKey) return item;
    return nullptr;
}

bool StakedLayoutSlot::Placable(const std::string& itemKey) const {
    // Two conditions must hold: the slot has a visual for the key, and nothing stands in it yet. A
    // slot showing "a" therefore refuses "b", and a second "a" as well.
    if (!FindItem(itemKey)) {
        Engine::Debug::LogWarning("找不到互動道具的Slot, 請檢查Slot設置是否有該道具" + itemKey, this);
        return false;
    }
    if (CurrentActivedSlotItem) {
        Engine::Debug::Log("Slot已有道具", this);
        return false;
    }
    return true;
}

void StakedLayoutSlot::HandleItemInteractived(const std::string& itemKey, bool playSound,
                                              bool triggerVibrate) {
    // Checked here again because dragged visuals and PlaceItem reach this method without passing
    // through OnDropTargetUsed.
    if (!Placable(itemKey)) return;
    StakedLayoutSlotItem* item = FindItem(itemKey);
    // Recorded before OnCorrect is raised, so that its listeners already find the slot filled.
    CurrentActivedSlotItem = item;
    item->gameObject()->SetActive(true);
    if (m_fadeIn) {
        // Inactive children are included, and each image starts from alpha 0 whatever it had
        // before.
        for (Engine::Image* image : item->gameObject()->GetComponentsInChildren<Engine::Image>(true)) {
            Engine::Color c = image->color();
            c.a = 0;
            image->SetColor(c);
            Engine::UITweens::DOFade(image, 1, 0.5f);
        }
    }
    // Must come before IsCorrected is set: with LockWhenCorrected the call would otherwise return
    // early and leave the collider of a filled slot switched on.
    DisableDetection();
    // Listeners of OnCorrect may destroy this slot, so the reference is tested after the call and
    // before members are touched again.
    Engine::Ref<StakedLayoutSlot> self(this);
    if (itemKey == CurrectItemKey) {
        IsCorrected = true;
        if (LockWhenCorrected) SetItemsDraggable(false);
        if (StakedLayoutSlot* next = EnableNextSlot.get()) next->gameObject()->SetActive(true);
        OnCorrect.Invoke();
        if (!self) return;
    } else {
        IsCorrected = false;
    }
    // The two flags tell the routes apart: a backpack drop plays both sounds, a dragged visual
    // only the put-down sound, and PlaceItem never the setup sound.
    if (playSound) PuzzleSoundExt::PlayOneShot(item->ItemPutDownSound);
    if (triggerVibrate) PuzzleSoundExt::PlayOneShot(item->ItemSetupSound);
    UpdateLayoutState(itemKey, true);
}

void StakedLayoutSlot::PlaceItem(const std::string& itemKey, bool playSound) {
    HandleItemInteractived(itemKey, playSound, false);
}

void StakedLayoutSlot::PickUp(const std::string& itemKey) {
    StakedLayoutSlotItem* shown = CurrentActivedSlotItem.get();
    // Only the item now standing here can be picked up; an empty slot or another key changes
    // nothing and reports nothing.
    if (!shown || shown->ItemKey != itemKey) {
        Engine::Debug::LogWarning("目前Slot無啟動該道具:" + itemKey, this);
        return;
    }
    EnableDetection();
    shown->gameObject()->SetActive(false);
    CurrentActivedSlotItem = nullptr;
    IsCorrected = false;
    UpdateLayoutState(itemKey, false);
}

void StakedLayoutSlot::UpdateLayoutState(const std::string& itemKey, bool active) {
    if (LayoutInfo.LayoutKey.empty()) return;
    // The payload joins three parts with commas: layout key "desk", position "2" and item "lens"
    // give "desk,2,lens". Start stands for a placement, End for a removal.
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::Layout, active ? Common::ActionState::Start : Common::ActionState::End,
        LayoutInfo.LayoutKey + "," + LayoutInfo.LayoutPosition + "," + itemKey));
}

void StakedLayoutSlot::HandleItemInteractiveFailed(const std::string&) {
    // The message is dropped when the UI manager is not up yet or already gone.
    if (!UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return;
    UI::UIManager::I()->ShowText(osData.Current_Failure, UI::LayerType::Lower, false, nullptr).Forget();
}

void StakedLayoutSlot::BeginDragItem() {
    OnItemBeginDragEvent.Invoke();
}

void StakedLayoutSlot::EndDragItem() {
    OnItemEndDragEvent.Invoke();
}

void StakedLayoutSlot::Reflect(Engine::TypeBuilder<StakedLayoutSlot>& t) {
    t.Field("CurrectItemKey", &StakedLayoutSlot::CurrectItemKey);
    t.Field("LayoutInfo", &StakedLayoutSlot::LayoutInfo);
    t.Field("CurrectedSound", &StakedLayoutSlot::CurrectedSound);
    t.Field("m_itemInteractivable", &StakedLayoutSlot::m_itemInteractivable);
    t.Field("m_slotItems", &StakedLayoutSlot::m_slotItems);
    t.Field("m_fadeIn", &StakedLayoutSlot::m_fadeIn);
    t.Field("LockWhenCorrected", &StakedLayoutSlot::LockWhenCorrected);
    t.Field("DisableDetectAtInit", &StakedLayoutSlot::DisableDetectAtInit);
    t.Field("EnableNextSlot", &StakedLayoutSlot::EnableNextSlot);
}

}  // namespace Tarn::Puzzles
