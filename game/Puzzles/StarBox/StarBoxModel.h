#pragma once
// The box itself: dragged round its centre it turns with the pointer, and on release asks for a
// quarter or half turn (past 30 and 120 degrees) or swings back; the arrow keys ask for quarter
// turns. The controller answers each request with DoRotation. A looping turning sound plays
// while the drag moves.
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/StarBox/IModel.h"
#include "game/Puzzles/StarBox/TweenParam.h"

namespace Engine {
class Transform;
}

namespace Tarn::Utilities {
class SoundSwitch;
class SoundSwitchDeltaTicker;
}  // namespace Tarn::Utilities

namespace Tarn::Puzzles::StarBox {

class StarBoxModel : public Engine::MonoBehaviour,
                     public IModel,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    StarBoxModel();
    ~StarBoxModel() override;

    Engine::Ref<Engine::Transform> rotateBoxTransform;
    TweenParam rotateParam;
    Engine::Ref<Engine::Transform> centerReference;
    float dragMultipier = 0.3f;
    Engine::Ref<Utilities::SoundSwitch> soundSwitch;

    void Init() override;
    void Reset() override;
    Engine::Task<void> DoRotation(float rotateDegree);

    float sumDelta() const { return m_sumDelta; }
    Engine::Quaternion targetRotation() const { return m_targetRotation; }
    Engine::Rx::Observable<float> dragToRotateObservable() const {
        return m_onDragToRotateEvent.AsObservable();
    }

    void OnPointerDown(Engine::PointerEventData&) override { m_sumDelta = 0; }
    void OnPointerUp(Engine::PointerEventData&) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData&) override { m_rotateDeltaSubject.OnNext(0); }
    // A drag step of `angle` degrees, as OnDrag applies it.
    void DragBy(float angle);
    // The release of a drag: the request it makes, if any.
    void Release();

    void Update() override;

    static void Reflect(Engine::TypeBuilder<StarBoxModel>& t);

private:
    Engine::Vector3 Backward() const;

    Engine::Quaternion m_startRotation = Engine::Quaternion::identity();
    Engine::Quaternion m_targetRotation = Engine::Quaternion::identity();
    float m_sumDelta = 0;
    std::unique_ptr<Utilities::SoundSwitchDeltaTicker> m_ticker;
    Engine::Rx::Subject<float> m_rotateDeltaSubject;
    Engine::Rx::Subject<float> m_onDragToRotateEvent;
    bool m_initialised = false;
};

}  // namespace Tarn::Puzzles::StarBox
