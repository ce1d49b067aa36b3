#pragma once
// Runs one callback when its puzzle starts and another when it ends.
#include <functional>

#include "game/Puzzles/Common/PuzzleActivateBase.h"

namespace Tarn::Puzzles {

class PuzzleActivateAction : public PuzzleActivateBase {
public:
    std::function<void()> EnableAction;
    std::function<void()> DisableAction;

    static void Reflect(Engine::TypeBuilder<PuzzleActivateAction>& t);

protected:
    void PuzzleActive(bool isStart) override;
};

}  // namespace Tarn::Puzzles
