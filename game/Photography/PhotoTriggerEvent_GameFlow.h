#pragma once
// A judged snapshot for the game flow. Kept as a type; nothing creates one yet.
#include "game/Photography/PhotoTriggerEventBase.h"

namespace Tarn::PhotographySystem {

class PhotoTriggerEvent_GameFlow : public PhotoTriggerEventBase {
public:
    using PhotoTriggerEventBase::PhotoTriggerEventBase;
};

}  // namespace Tarn::PhotographySystem
