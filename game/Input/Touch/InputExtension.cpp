/*
 * Builds a record that is separate from the touch pool; fields not set here, such as lastPosition
 * and deltaTime, keep a new record's defaults.
 */
#include "game/Input/Touch/InputExtension.h"

#include "game/Utilities/UpdateManager.h"

namespace Tarn::InputExtension {

std::shared_ptr<Inputs::Touch::Touch> ToTouch(const Engine::PointerEventData& eventData) {
    auto t = std::make_shared<Inputs::Touch::Touch>();
    t->position = eventData.position;
    t->deltaPosition = eventData.delta;
    t->updateTick = UpdateManager::CurrentTick();
    t->fingerId = Inputs::Touch::Touch::FingerID_None;
    t->phase = Inputs::Touch::TouchPhase::Ended;
    return t;
}

}  // namespace Tarn::InputExtension
