#pragma once
// Touch records made from UI pointer events.
#include <memory>

#include "engine/ui/events/PointerEventData.h"
#include "game/Input/Touch/Touch.h"

namespace Tarn::InputExtension {

// A fresh record: the event's position and delta, this frame's tick, finger id -1, phase Ended.
std::shared_ptr<Inputs::Touch::Touch> ToTouch(const Engine::PointerEventData& eventData);

}  // namespace Tarn::InputExtension
