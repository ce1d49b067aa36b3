#pragma once
// A combination lock of slot groups (reels and switches): it opens when every group of m_slots
// shows its answer. Groups are locked in the Before state, playable in Current and locked for
// good once solved; in the After state only m_afterSlots play (sound, no answer check). The
// concrete locks differ only in how the d-pad selects and rolls (slotType).
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/PersistentEvent.h"
#include "game/Puzzles/Common/StatefulPuzzle.h"
#include "game/Puzzles/Lock/SlotPuzzleType.h"

namespace Tarn::Puzzles {

class ItemPickupListener;
class SlotGroupBase;
class SlotLockGamepadHandler;

class SlotLockHandler : public StatefulPuzzle {
public:
    SlotLockHandler();
    ~SlotLockHandler() override;

    Engine::PersistentEvent<> m_slotEndEvent;
    Engine::PersistentEvent<> m_zoomOutEvent;
    Engine::PersistentEvent<> m_currentPuzzleEvent;
    Engine::PersistentEvent<> m_afterPuzzleEvent;
    std::string m_unlockSound;
    std::string m_rotateSound;
    std::vector<Engine::Ref<SlotGroupBase>> m_slots;
    std::vector<Engine::Ref<SlotGroupBase>> m_afterSlots;
    Engine::Ref<ItemPickupListener> itemListener;
    bool isAutoEnd = true;
    float slotEndDelayTime = 0.5f;

    bool IsSlotEnd() const { return m_isSlotEnd; }
    virtual SlotPuzzleType slotType() const { return SlotPuzzleType::Horizontal; }
    SlotLockGamepadHandler* gamepadHandler() const { return m_gamepadHandler.get(); }

    void Init() override;
    void OnTransitionEnd() override;
    void OnDPad(Engine::Vector2 vec) override;
    void GetAllItems() override;
    void OnDestroy() override;

    // Scene animation events.
    void TriggerZoomOut() { m_zoomOutEvent.Invoke(); }
    void TriggerPuzzleEnd() { PuzzleEnd().Forget(); }

    static void Reflect(Engine::TypeBuilder<SlotLockHandler>& t);

protected:
    void BeforePuzzle() override;
    void CurrentPuzzle() override;
    void AfterPuzzle() override;

private:
    void OnClick();
    void CheckAnswer();
    Engine::Task<void> SlotEnd();
    void CompleteOnPickup() { Complete(); }

    std::unique_ptr<SlotLockGamepadHandler> m_gamepadHandler;
    bool m_isSlotEnd = false;
    bool m_afterSlotsHooked = false;
};

}  // namespace Tarn::Puzzles
