#pragma once
// A slot of a staked layout puzzle. It owns one visual per item that may stand in it and shows
// at most one; items come from the backpack (its drop target) or from another slot (a dragged
// visual). It is correct while it shows its expected item. Every placement and removal is
// reported to the flow's layout state when the slot mirrors a layout position.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Layout/LayoutSlotInfo.h"
#include "game/Puzzles/PuzzleOSData.h"

namespace Tarn::Items {
class ItemInteractivable;
}

namespace Tarn::Puzzles {

class StakedLayoutSlotItem;

class StakedLayoutSlot : public Engine::MonoBehaviour {
public:
    std::string CurrectItemKey;
    // Optional: an empty layout key means the slot mirrors nothing.
    Layout::LayoutSlotInfo LayoutInfo;
    std::string CurrectedSound;
    Engine::Ref<Items::ItemInteractivable> m_itemInteractivable;
    std::vector<Engine::Ref<StakedLayoutSlotItem>> m_slotItems;
    bool m_fadeIn = false;
    bool IsCorrected = false;
    Engine::ListenerList<> OnCorrect;
    bool LockWhenCorrected = false;
    bool DisableDetectAtInit = false;
    Engine::Ref<StakedLayoutSlot> EnableNextSlot;
    Engine::Ref<StakedLayoutSlotItem> CurrentActivedSlotItem;
    PuzzleOSData osData;
    Engine::ListenerList<> OnItemBeginDragEvent;
    Engine::ListenerList<> OnItemEndDragEvent;

    void Init(const PuzzleOSData& data);
    void EnableDetection();
    void DisableDetection();
    void BeforePuzzle();
    void CurrentPuzzle();
    void AfterPuzzle();
    void Disable() { AfterPuzzle(); }

    bool Placable(const std::string& itemKey) const;
    void HandleItemInteractived(const std::string& itemKey, bool playSound, bool triggerVibrate);
    // For scene events: a placement without the setup sound.
    void PlaceItem(const std::string& itemKey, bool playSound);
    void PickUp(const std::string& itemKey);
    void HandleItemInteractiveFailed(const std::string& itemKey);
    void BeginDragItem();
    void EndDragItem();

    static void Reflect(Engine::TypeBuilder<StakedLayoutSlot>& t);

private:
    StakedLayoutSlotItem* FindItem(const std::string& itemKey) const;
    void SetItemsDraggable(bool draggable);
    void SetInteractable(bool interactable);
    void UpdateLayoutState(const std::string& itemKey, bool active);
    void OnDropTargetUsed(const std::string& itemKey);
};

}  // namespace Tarn::Puzzles
