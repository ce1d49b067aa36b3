/*
 * Turns drags into knob rotation and reports it on two streams, one for turning and one for the
 * click settled on. Each drag step passes through ApplyRotation, which may refuse it because of
 * the dead zone. Letting go snaps a knob with intervals to a click by a tween. The angle
 * arithmetic is left to RadioRules, and Start links the turning stream to the sound.
 */
#include "game/Puzzles/Interaction/Radio/KnobHandler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Common/PuzzleCommonControl.h"
#include "game/Puzzles/Interaction/Radio/RadioRules.h"
#include "game/Utilities/DragAsDeltaObservable.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"

namespace Tarn::Puzzles::Radio {

// Constructor and destructor are defined here because the header only forward-declares
// SoundSwitchDeltaTicker, and unique_ptr needs the full type to delete it.
KnobHandler::KnobHandler() = default;
KnobHandler::~KnobHandler() = default;

void KnobHandler::Start() {
    // An existing ticker means the stream is already subscribed. Without a sound neither is made
    // and the knob turns silently.
    if (m_soundTicker) return;
    if (Utilities::SoundSwitch* ss = m_sound.get()) {
        m_soundTicker = std::make_unique<Utilities::SoundSwitchDeltaTicker>(ss);
        DragAsDeltaObservable::AsDragListenObservable(rotateDelta(), 0.1f)
            .Subscribe([this](float delta) {
                if (m_soundTicker) m_soundTicker->Tick(delta);
            })
            .AddTo(this);
    }
}

float KnobHandler::rotatableArea() const {
    return RadioRules::RotatableArea(deadZoneStartAngle, deadZoneEndAngle);
}

int KnobHandler::GetClickFromRotation(float currentRot, int maxClicks) const {
    return RadioRules::GetClickFromRotation(currentRot, maxClicks, rotatableArea());
}

bool KnobHandler::IsWithinDeadZone(float rotation) const {
    return RadioRules::IsWithinDeadZone(rotation, deadZoneStartAngle, deadZoneEndAngle);
}

bool KnobHandler::DoesCrossDeadZone(float startRotation, float deltaRotation) const {
    return RadioRules::DoesCrossDeadZone(startRotation, deltaRotation, deadZoneStartAngle, deadZoneEndAngle);
}

bool KnobHandler::ApplyRotation(float degree) {
    Engine::Vector3 euler = transform()->localEulerAngles();
    // A turn of `degree` about the knob's backward axis lowers its z.
    const float after = euler.z - degree;
    // Both tests are needed: the first catches a step that ends inside the gap, the second one
    // large enough to jump over it. With z at 90, a step of 30 would end at 60 and one of -30 at
    // 120.
    if (useDeadZone && (IsWithinDeadZone(after) || DoesCrossDeadZone(euler.z, degree))) return false;
    euler.z = after;
    transform()->SetLocalEulerAngles(euler);
    rotateDeltaSubject.OnNext(degree);
    return true;
}

void KnobHandler::OnDrag(Engine::PointerEventData& eventData) {
    const Engine::Transform* center = m_center.get();
    // Without a centre set, the knob turns about its own position.
    const Engine::Vector3 pivot = center ? center->position() : transform()->position();
    ApplyRotation(PuzzleCommonControl::GetDragRotation(eventData, pivot, m_dragSpeed));
}

void KnobHandler::OnEndDrag(Engine::PointerEventData&) {
    ReleaseDrag();
}

void KnobHandler::ReleaseDrag() {
    // Snapping needs at least two clicks; with fewer the knob stays where it was let go.
    if (hasIntervals && m_maxClicks >= 2) {
        // Turning clockwise lowers z, so the clockwise angle is what is left to 360: a z of 270
        // gives 90.
        const float clockwise = 360 - transform()->localEulerAngles().z;
        const int click = GetClickFromRotation(clockwise, m_maxClicks);
        Engine::Tweens::Kill(transform());
        Engine::Ref<KnobHandler> self(this);
        Engine::TransformTweens::DOLocalRotate(
            transform(), {0, 0, RadioRules::ClickAngle(click, m_maxClicks, rotatableArea())}, k_tweenDuration)
            .OnComplete([self, click] {
                // The click is told only when the snap has finished, and the Ref guards against
                // the knob being gone by then.
                if (KnobHandler* knob = self.get()) knob->intervalClickSubject.OnNext(click);
            });
    }
    // A zero marks the end of the turn for listeners such as the sound. It is sent at once for
    // knobs with and without intervals, without waiting for the snap, whose own movement is not
    // reported as turning.
    rotateDeltaSubject.OnNext(0);
}

void KnobHandler::Reflect(Engine::TypeBuilder<KnobHandler>& t) {
    t.Field("m_center", &KnobHandler::m_center);
    t.Field("m_dragSpeed", &KnobHandler::m_dragSpeed);
    t.Field("hasIntervals", &KnobHandler::hasIntervals);
    t.Field("m_maxClicks", &KnobHandler::m_maxClicks);
    t.Field("useDeadZone", &KnobHandler::useDeadZone);
    t.Field("deadZoneStartAngle", &KnobHandler::deadZoneStartAngle);
    t.Field("deadZoneEndAngle", &KnobHandler::deadZoneEndAngle);
    t.Field("m_sound", &KnobHandler::m_sound);
}

}  // namespace Tarn::Puzzles::Radio
