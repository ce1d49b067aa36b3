#pragma once
// One entry of a thunder sequence's mapping: the playable shown for a symbol.
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles::Thunder {

class ThunderPlayableBase;

struct SymbolToSprite {
    char symbol = 0;
    Engine::Ref<ThunderPlayableBase> sprite;

    static void Reflect(Engine::TypeBuilder<SymbolToSprite>& t);
};

}  // namespace Tarn::Puzzles::Thunder
