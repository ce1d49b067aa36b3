/*
 * Copies one target's world position to a list of transforms each frame, then moves the enlarged
 * map by an offset taken from the map's scale and the target's local position. Without a target
 * nothing moves, the map included.
 */
#include "game/Puzzles/Map/PuzzleMapMagnifier.h"

#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/RectTransform.h"
#include "game/Puzzles/Map/MapRule.h"

namespace Tarn::Puzzles {

namespace {
const Engine::RegisterComponent<PuzzleMapMagnifier> kPuzzleMapMagnifierComponent;
}

void PuzzleMapMagnifier::Update() {
    Follow();
}

void PuzzleMapMagnifier::Follow() {
    Engine::RectTransform* target = _moveTarget.get();
    if (!target) return;
    const Engine::Vector3 at = target->position();
    for (const auto& ref : _followTrans)
        if (Engine::Transform* t = ref.get()) t->SetPosition(at);
    // The followers get a world position, but this offset uses local values, so it depends on the
    // parent space of both target and map.
    if (Engine::RectTransform* map = _scaleUpMap.get())
        map->SetLocalPosition(MapRule::ScaleUpOffset(map->localScale(), target->localPosition()));
}

void PuzzleMapMagnifier::Reflect(Engine::TypeBuilder<PuzzleMapMagnifier>& t) {
    t.Field("_moveTarget", &PuzzleMapMagnifier::_moveTarget);
    t.Field("_followTrans", &PuzzleMapMagnifier::_followTrans);
    t.Field("_scaleUpMap", &PuzzleMapMagnifier::_scaleUpMap);
}

}  // namespace Tarn::Puzzles
