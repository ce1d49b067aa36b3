#pragma once
// Passes once the puzzle it names is solved.
#include <string>

#include "game/Common/Conditions/ConditionalData.h"

namespace Tarn::Common {

class ConditionPuzzle : public ConditionalData {
public:
    ConditionPuzzle() : ConditionalData(ConditionType::PuzzleKey) {}
    std::string PuzzleKey;
    bool IsPass(std::string_view value) const override;

    static void Reflect(Engine::TypeBuilder<ConditionPuzzle>& t);
};

}  // namespace Tarn::Common
