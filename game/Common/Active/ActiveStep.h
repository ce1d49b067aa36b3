#pragma once
// One step of an active entry: the group shown while its target is in progress and the one
// shown once it is done.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Active/ActiveTarget.h"

namespace Tarn::Common {

class ActiveGroup;

struct ActiveStep {
    ActiveTarget Target;
    Engine::Ref<ActiveGroup> Current;
    Engine::Ref<ActiveGroup> After;

    static void Reflect(Engine::TypeBuilder<ActiveStep>& t);
};

}  // namespace Tarn::Common
