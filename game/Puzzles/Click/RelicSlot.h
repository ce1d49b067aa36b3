#pragma once
// A marked place of the relic puzzle, found by raycast; it hides once its relic is set on it.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Click/RelicTarget.h"

namespace Tarn::Puzzles {

class RelicSlot : public Engine::MonoBehaviour {
public:
    RelicTarget Target = RelicTarget::Unknown;

    // Shown exactly while nothing is set on it.
    void OnSetUp(bool isSetUp);

    static void Reflect(Engine::TypeBuilder<RelicSlot>& t);
};

}  // namespace Tarn::Puzzles
