#pragma once
// A judged snapshot for the inner-monologue lines. Kept as a type; nothing creates one yet.
#include "game/Photography/PhotoTriggerEventBase.h"

namespace Tarn::PhotographySystem {

class PhotoTriggerEvent_OS : public PhotoTriggerEventBase {
public:
    using PhotoTriggerEventBase::PhotoTriggerEventBase;
};

}  // namespace Tarn::PhotographySystem
