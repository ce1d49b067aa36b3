#pragma once
// A knob of the radio turned by dragging round its pivot. A knob with intervals snaps to its
// nearest click when let go and reports the click; with a dead zone it never turns into or
// across the gap between its last click and its first. It hums while it turns.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/Subject.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Transform;
}
namespace Tarn::Utilities {
class SoundSwitch;
class SoundSwitchDeltaTicker;
}  // namespace Tarn::Utilities

namespace Tarn::Puzzles::Radio {

class KnobHandler : public Engine::MonoBehaviour,
                    public Engine::IBeginDragHandler,
                    public Engine::IDragHandler,
                    public Engine::IEndDragHandler {
public:
    static constexpr float k_tweenDuration = 0.2f;
    static constexpr int k_testStepCount = 10;

    Engine::Ref<Engine::Transform> m_center;
    float m_dragSpeed = 1;
    bool hasIntervals = true;
    int m_maxClicks = 10;
    bool useDeadZone = false;
    float deadZoneStartAngle = 0;
    float deadZoneEndAngle = 15;
    Engine::Ref<Utilities::SoundSwitch> m_sound;

    KnobHandler();
    ~KnobHandler() override;

    Engine::Rx::Observable<float> rotateDelta() const { return rotateDeltaSubject.AsObservable(); }
    Engine::Rx::Observable<int> intervalClick() const { return intervalClickSubject.AsObservable(); }
    float rotatableArea() const;
    int GetClickFromRotation(float currentRot, int maxClicks) const;
    bool IsWithinDeadZone(float rotation) const;
    bool DoesCrossDeadZone(float startRotation, float deltaRotation) const;

    // One drag step of `degree`: refused (nothing changes, nothing is told) when the dead zone is
    // in the way.
    bool ApplyRotation(float degree);
    // What letting go does: the snap to the nearest click, and the end of the turn.
    void ReleaseDrag();

    void Start() override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<KnobHandler>& t);

private:
    Engine::Rx::Subject<float> rotateDeltaSubject;
    Engine::Rx::Subject<int> intervalClickSubject;
    std::unique_ptr<Utilities::SoundSwitchDeltaTicker> m_soundTicker;
};

}  // namespace Tarn::Puzzles::Radio
