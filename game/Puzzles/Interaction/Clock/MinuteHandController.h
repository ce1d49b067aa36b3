#pragma once
// The clock's minute hand: dragged round the dial it reads the minute under the pointer, tells
// the puzzle each short-way change and the end of each drag, and hums its turning sound while it
// moves.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Image;
}
namespace Tarn::Utilities {
class SoundSwitch;
class SoundSwitchDeltaTicker;
}  // namespace Tarn::Utilities

namespace Tarn::Puzzles {

class MinuteHandController : public Engine::MonoBehaviour,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler {
public:
    Engine::Ref<Engine::Image> minuteHand;
    Engine::Rx::ReactiveProperty<float> currentMinuteValue{0.0f};
    Engine::Rx::Subject<float> OnMinuteChanged;
    Engine::Rx::Subject<Engine::Rx::Unit> OnDragEnd;
    Engine::Ref<Utilities::SoundSwitch> pointerRotateSoundSwitch;

    MinuteHandController();
    ~MinuteHandController() override;

    // The hand follows the value from now on; the sound ticker is made once.
    void Init();
    float CalculateNewMinuteValue(const Engine::PointerEventData& eventData) const;
    void UpdateMinute(float newMinuteValue, bool sendEvent);
    void UpdateMinuteHandRotation(float minuteValue);
    float CurrentMinuteValue() const { return currentMinuteValue.Value(); }
    void SetCurrentMinuteValue(float value) { currentMinuteValue.SetValueAndForceNotify(value); }

    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<MinuteHandController>& t);

private:
    std::unique_ptr<Utilities::SoundSwitchDeltaTicker> m_soundTicker;
    float m_prevMinuteValue = 0;
    bool m_initialised = false;
};

}  // namespace Tarn::Puzzles
