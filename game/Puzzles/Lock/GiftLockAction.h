#pragma once
// What tapping a slot turns: the chips of the targets' From slots, round Anchor, by Angle
// (Euler degrees).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Lock/GiftLockTarget.h"

namespace Tarn::Puzzles {

struct GiftLockAction {
    Engine::Ref<Engine::Transform> Anchor;
    std::vector<GiftLockTarget> Targets;
    Engine::Vector3 Angle;

    static void Reflect(Engine::TypeBuilder<GiftLockAction>& t);
};

}  // namespace Tarn::Puzzles
