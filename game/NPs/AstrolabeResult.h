#pragma once
// What a dialled date can expose in the panorama: shown while its flag is on, its puzzle is not
// solved and every answer holds.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/AstrolabeAnswer.h"

namespace Tarn::NPs {

struct AstrolabeResult {
    std::string EnterFlagKey;
    std::string ExistPuzzleKey;
    Engine::Ref<Engine::GameObject> Obj;
    std::vector<AstrolabeAnswer> Answers;

    static void Reflect(Engine::TypeBuilder<AstrolabeResult>& t);
};

}  // namespace Tarn::NPs
