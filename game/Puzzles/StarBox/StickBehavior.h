/*
 * Pointer events enter through the handler overrides and leave as observables, so listeners need
 * no access to the drag logic. Down and up are passed on unchanged, while the end of a drag runs
 * TriggerSnap, which reports through m_updateModelEvt. Commands arrive through Move and ResetPos,
 * which start tweens from stored positions.
 */
#pragma once
// The view of one stick on the box's canvas. It can be dragged along its axis between fully in
// and its length out, snaps to whole steps on release (placing its stick there and reporting a
// Manual move), and animates the steps the controller commands.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/StarBox/StickData.h"
#include "game/Puzzles/StarBox/TweenParam.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Tarn::Puzzles::StarBox {

class StickBehavior : public Engine::MonoBehaviour,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IBeginDragHandler,
                      public Engine::IDragHandler,
                      public Engine::IEndDragHandler {
public:
    // Local distance of one stick step; it scales the drag limits, the snapping and the commanded
    // moves alike.
    float moveUnit = 100;
    TweenParam moveParam;

    // Keeps a share of the record and takes the present local position as both start and current
    // position, so the view should be at its fully-in place when this runs.
    void Init(std::shared_ptr<StickData> stickData);
    void ResetPos();
    // Reads the stick's direction and last step but does not change the stick.
    Engine::Tween Move(const Stick& stick);
    void TriggerSnap();

    const std::shared_ptr<StickData>& stickData() const { return m_stickData; }
    Engine::Vector3 startPosition() const { return m_startPosition; }
    Engine::Vector3 currentPosition() const { return m_currentPosition; }

    // The report carries a raw pointer to this view, by which StickModel finds the matching
    // record.
    Engine::Rx::Observable<StickInputData> updateModelObservable() const {
        return m_updateModelEvt.AsObservable();
    }
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerDownAsObservable() const {
        return m_pointerDown.AsObservable();
    }
    Engine::Rx::Observable<Engine::PointerEventData> OnPointerUpAsObservable() const {
        return m_pointerUp.AsObservable();
    }

    void OnPointerDown(Engine::PointerEventData& eventData) override { m_pointerDown.OnNext(eventData); }
    void OnPointerUp(Engine::PointerEventData& eventData) override { m_pointerUp.OnNext(eventData); }
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData&) override { TriggerSnap(); }

    void Start() override;

    static void Reflect(Engine::TypeBuilder<StickBehavior>& t);

private:
    bool MovesAlongLocalX() const;
    // Differs from the local test once the parent is turned, so OnDrag needs both: this one for
    // the pointer shift, the other for the clamp.
    bool MovesAlongWorldX() const;
    // False means the pointer gave no point on the canvas, and OnDrag then skips the event.
    bool Project(const Engine::PointerEventData& eventData, Engine::Vector3& point) const;
    Engine::Tween TweenTo(Engine::Vector3 local);

    std::shared_ptr<StickData> m_stickData;
    Engine::Vector3 m_startPosition;
    // Where commanded moves have brought the view, not where a running tween shows it, so quick
    // successive moves add up exactly.
    Engine::Vector3 m_currentPosition;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::RectTransform> m_canvasTransform;
    // Last projected pointer point, renewed on each drag event.
    Engine::Vector3 m_dragStartPoint;
    Engine::Rx::Subject<StickInputData> m_updateModelEvt;
    Engine::Rx::Subject<Engine::PointerEventData> m_pointerDown;
    Engine::Rx::Subject<Engine::PointerEventData> m_pointerUp;
};

}  // namespace Tarn::Puzzles::StarBox
