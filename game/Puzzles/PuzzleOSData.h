#pragma once
// The text keys of the lines a puzzle shows at its moments (empty: nothing).
#include <string>

#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Puzzles {

struct PuzzleOSData {
    std::string Before_Start;
    std::string Before_End;
    std::string Current_Start;
    std::string Current_Pending;
    std::string Current_Failure;
    std::string Current_FinalStep;
    std::string Current_End;
    std::string After_Start;
    std::string After_End;

    static void Reflect(Engine::TypeBuilder<PuzzleOSData>& t);
};

}  // namespace Tarn::Puzzles
