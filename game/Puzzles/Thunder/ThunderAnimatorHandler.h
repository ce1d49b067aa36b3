#pragma once
// A flash drawn by an animator state, played to its end.
#include "game/Common/AnimationTrigger.h"
#include "game/Puzzles/Thunder/ThunderPlayableBase.h"

namespace Tarn::Puzzles::Thunder {

class ThunderAnimatorHandler : public ThunderPlayableBase {
public:
    Common::AnimationTrigger animatorTrigger;

    static void Reflect(Engine::TypeBuilder<ThunderAnimatorHandler>& t);

protected:
    Engine::Task<void> PlayImplement() override;
};

}  // namespace Tarn::Puzzles::Thunder
