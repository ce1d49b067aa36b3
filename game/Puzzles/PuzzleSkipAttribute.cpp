/*
 * Gathers a puzzle's skip operations by walking the registered chain from its run-time class
 * upwards.
 */
#include "game/Puzzles/PuzzleSkipAttribute.h"

#include <typeinfo>

#include "engine/reflection/TypeInfo.h"
#include "game/Puzzles/PuzzleBase.h"

namespace Tarn::Puzzles {

std::vector<BoundSkipOperation> FindSkipOperations(PuzzleBase& puzzle) {
    std::vector<BoundSkipOperation> out;
    const Engine::TypeInfo* type = Engine::FindType(typeid(puzzle));
    if (!type) return out;
    // The whole object, as its own registered type: each base's view is taken from there.
    void* self = dynamic_cast<void*>(&puzzle);
    for (const Engine::TypeInfo* t = type; t; t = t->Base()) {
        const auto* skips = t->GetAttribute<PuzzleSkipAttribute>();
        if (!skips) continue;
        // invoke casts its void pointer straight to the declaring class, so it needs that base's
        // address. The bound call keeps it raw and must not outlive the puzzle.
        void* asDeclaring = type->UpcastTo(*t, self);
        if (!asDeclaring) continue;
        for (const auto& op : skips->operations)
            out.push_back({op.name, [invoke = op.invoke, asDeclaring] { return invoke(asDeclaring); }});
    }
    return out;
}

}  // namespace Tarn::Puzzles
