#pragma once
// A backpack icon. The player drags it out of its slot onto drop targets; a tap without a drag
// asks for the item's card. During a drag it holds an All input lock, stops the gamepad
// broadcaster and locks the on-screen back button; all three are released at the drop, before
// any target is asked.
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Input/InputLock/InputLock.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Tarn::Items {

class IItemInteractivable;
class ItemData;

class ItemObject : public Engine::MonoBehaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerExitHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler {
public:
    static constexpr float kSmoothTime = 0.02f;

    std::string Key;
    Engine::Ref<Engine::Image> itemImage;
    std::vector<Engine::InterfaceRef<IItemInteractivable>> m_onHoverList;
    Engine::ListenerList<Engine::PointerEventData&> OnDragEvent;
    Engine::ListenerList<ItemObject*> OnEndDragOnNothingEvent;
    Engine::ListenerList<ItemObject*> OnEndDragEvent;
    Engine::ListenerList<ItemObject*> OnBeginDragEvent;
    Engine::Vector3 currentVelocity;
    Inputs::InputLock m_inputLocker;

    bool IsDragging() const { return m_isDragging; }
    void Setup(const ItemData& item);

    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData&) override {}

    void OnClicked();
    Engine::Task<void> FadeIn();
    Engine::Tween DoFadeOut();
    void PerformPutbackToBag();
    // Ends a running drag as a release over nothing (the put-back sound, the icon back in its
    // slot, the locks released); the pointer's later moves and release are ignored. A back
    // request during a drag runs this first, whatever asked for the back.
    void CancelDrag();
    // The icon being dragged, if any: a drag holds the All lock, so there is at most one.
    static ItemObject* Dragging();
    // CancelDrag on the dragged icon; false when none is dragged.
    static bool CancelDragging();
    // The deck picture for as many chips of the item's group as are held; null when none are.
    static std::shared_ptr<Engine::Sprite> GetChipDeckImage(const std::string& itemKey);

    static void Reflect(Engine::TypeBuilder<ItemObject>& t);

private:
    void SetBroadcast(bool enabled);
    // Drop step 1: the drag's lock, the broadcaster and the back button are released.
    void ReleaseDrag();
    void EndHovers();
    // A drag that ends on no target: the put-back sound and the on-nothing event.
    void PutBack();
    // The end of every drag, once its outcome is known: the end event, then the hovers.
    void FinishDrag();
    void SetBackLocked(bool locked);
    ItemData* Row() const;
    bool m_isDragging = false;
    // The running drag was cancelled: the rest of that press is not a tap.
    bool m_dragCancelled = false;
    Engine::Tween m_fade;
};

}  // namespace Tarn::Items
