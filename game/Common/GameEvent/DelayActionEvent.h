#pragma once
// A flow message a panorama scene raises Delay seconds after its fade-in sequence starts.
#include <memory>

#include "engine/reflection/Reflection.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Utilities/Attributes/Markers.h"

namespace Tarn::Common {

struct DelayActionEvent {
    float Delay = 0;
    std::shared_ptr<ActionEvent> Event;  // none unless authored

    static void Reflect(Engine::TypeBuilder<DelayActionEvent>& t);
};

}  // namespace Tarn::Common
