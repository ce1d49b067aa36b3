#pragma once
// A slot of the gift box (it has a collider): a click on it asks for its action's turn.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Lock/GiftLockAction.h"
#include "game/Puzzles/Lock/GiftLockChip.h"

namespace Tarn::Puzzles {

class GiftLockSlot : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    GiftLockAction m_action;
    Engine::Ref<GiftLockChip> m_chip;
    Engine::ListenerList<GiftLockSlot*> RotateEvent;

    const GiftLockAction& Action() const { return m_action; }
    GiftLockChip* Chip() const { return m_chip.get(); }
    // Also records the chip's holder.
    void SetChip(GiftLockChip* chip);
    // The first chip among the slot's children becomes its chip.
    void FindChip();

    // Released over the slot where it began.
    void OnPointerClick(Engine::PointerEventData&) override { RotateEvent.Invoke(this); }

    static void Reflect(Engine::TypeBuilder<GiftLockSlot>& t);
};

}  // namespace Tarn::Puzzles
