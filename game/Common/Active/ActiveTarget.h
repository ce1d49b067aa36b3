#pragma once
// The puzzle, talk or flag a step follows.
#include <string>

#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Active/ActiveType.h"

namespace Tarn::Common {

struct ActiveTarget {
    ActiveType Type = ActiveType::Puzzle;
    std::string Key;

    static void Reflect(Engine::TypeBuilder<ActiveTarget>& t);
};

}  // namespace Tarn::Common
