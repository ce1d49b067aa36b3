/*
 * Turns drag events into a minute on the dial and publishes it. Each drag event goes from the
 * pointer position to a minute, then through UpdateMinute, which stores the value and sends the
 * signed change. The rotation and the sound follow the stored value by subscription, so they work
 * only after Init has run.
 */
#include "game/Puzzles/Interaction/Clock/MinuteHandController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/Puzzles/Interaction/Clock/ClockDial.h"
#include "game/Utilities/DragAsDeltaObservable.h"
#include "game/Utilities/VixAudios/SoundSwitch.h"
#include "game/Utilities/VixAudios/SoundSwitchDeltaTicker.h"

namespace Tarn::Puzzles {

// Defined here because the unique_ptr member needs the full SoundSwitchDeltaTicker type.
MinuteHandController::MinuteHandController() = default;
MinuteHandController::~MinuteHandController() = default;

void MinuteHandController::Init() {
    m_prevMinuteValue = CurrentMinuteValue();
    UpdateMinuteHandRotation(CurrentMinuteValue());
    // Later calls only realign the hand and the sound's starting minute; subscribing again would
    // run the handlers twice.
    if (m_initialised) return;
    m_initialised = true;
    currentMinuteValue.Subscribe([this](float minute) { UpdateMinuteHandRotation(minute); }).AddTo(this);
    if (Utilities::SoundSwitch* ss = pointerRotateSoundSwitch.get()) {
        m_soundTicker = std::make_unique<Utilities::SoundSwitchDeltaTicker>(ss);
        DragAsDeltaObservable::AsDragListenObservable(currentMinuteValue.AsObservable(), 0.1f)
            .Subscribe([this](float) {
                const float current = CurrentMinuteValue();
                if (m_soundTicker) m_soundTicker->Tick(current - m_prevMinuteValue);
                m_prevMinuteValue = current;
            })
            .AddTo(this);
    }
}

// Returns the current minute when there is no parent rect or the point cannot be converted, so the
// drag then sends a change of 0.
float MinuteHandController::CalculateNewMinuteValue(const Engine::PointerEventData& eventData) const {
    Engine::Image* hand = minuteHand.get();
    // The point is measured in the parent's space because the hand itself turns, and its own axes
    // with it.
    Engine::Transform* parent = hand ? hand->transform()->parent() : transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<Engine::RectTransform>() : nullptr;
    Engine::Vector2 local;
    if (!rect || !Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                     rect, eventData.position, eventData.pressEventCamera(), local))
        return CurrentMinuteValue();
    return ClockDial::MinuteFromLocalPoint(local.x, local.y);
}

void MinuteHandController::UpdateMinute(float newMinuteValue, bool sendEvent) {
    // Read before the store so the change can be worked out; the event goes last, so its listeners
    // already see the new minute.
    const float old = CurrentMinuteValue();
    SetCurrentMinuteValue(ClockDial::WrapMinute(newMinuteValue));
    if (sendEvent) OnMinuteChanged.OnNext(ClockDial::MinuteDelta(newMinuteValue, old));
}

void MinuteHandController::UpdateMinuteHandRotation(float minuteValue) {
    Engine::Image* hand = minuteHand.get();
    Engine::Transform* t = hand ? hand->transform() : transform();
    // 6 degrees a minute, negative for clockwise: minute 15 gives -90.
    t->SetLocalEulerAngles({0, 0, -6 * minuteValue});
}

void MinuteHandController::OnDrag(Engine::PointerEventData& eventData) {
    UpdateMinute(CalculateNewMinuteValue(eventData), true);
}

void MinuteHandController::OnEndDrag(Engine::PointerEventData&) {
    OnDragEnd.OnNext(Engine::Rx::Unit{});
}

void MinuteHandController::Reflect(Engine::TypeBuilder<MinuteHandController>& t) {
    t.Field("minuteHand", &MinuteHandController::minuteHand);
    t.Field("pointerRotateSoundSwitch", &MinuteHandController::pointerRotateSoundSwitch);
}

}  // namespace Tarn::Puzzles
