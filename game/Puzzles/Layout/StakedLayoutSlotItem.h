#pragma once
// One visual of a staked layout slot: the look of one item standing there. A draggable visual
// is carried on the drag layer by one finger (the primary button, one touch only) and, dropped
// on a slot that can take it, moves its item there; it always returns home afterwards, shown
// or hidden by the slots. During a drag it holds the drag lock.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Common/PuzzleDragLock.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarn::Puzzles {

class StakedLayoutSlot;

class StakedLayoutSlotItem : public Engine::MonoBehaviour,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    static constexpr float kSmoothTime = 0.02f;
    static constexpr int kNoPointer = -100;

    std::string ItemKey;
    Engine::Ref<Engine::Image> m_dragObj;
    bool m_performFadeIn = false;
    std::string ItemPickUpSound;
    std::string ItemPutDownSound;
    std::string ItemSetupSound;
    Engine::ListenerList<> OnItemUpdate;
    Engine::Vector3 currentVelocity;

    bool Draggable() const { return m_draggable; }
    void SetDraggable(bool draggable) { m_draggable = draggable; }
    StakedLayoutSlot* slot() const { return m_slot.get(); }
    const PuzzleDragLock& inputLocker() const { return m_inputLocker; }

    void Init(StakedLayoutSlot* slot);
    // For scene events: fades the visual's images in over 0.5 s of unscaled time.
    void PerformShow();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<StakedLayoutSlotItem>& t);

private:
    void ReturnHome();

    Engine::Ref<Engine::Image> m_image;
    Engine::Vector3 m_originPosition;
    Engine::Vector2 m_originSize;
    Engine::Ref<StakedLayoutSlot> m_slot;
    std::shared_ptr<Engine::Sprite> m_idleSprite;
    PuzzleDragLock m_inputLocker;
    int m_draggingPointerId = kNoPointer;
    bool m_draggable = false;
};

}  // namespace Tarn::Puzzles
