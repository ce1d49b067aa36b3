#pragma once
// Plays a stored list of moves on the star box, one command after another with a pause between.
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/StarBox/Move.h"

namespace Tarn::Puzzles::StarBox {

class StarBoxHandler;

class AutoRunner : public Engine::MonoBehaviour {
public:
    std::vector<Move> autoMoves{
        Move::RotateClockWise, Move::Pull2,           Move::RotateClockWise, Move::Pull3,
        Move::Pull3,           Move::Pull2,           Move::Pull2,           Move::Pull2,
        Move::RotateClockWise, Move::Pull1,           Move::Pull3,           Move::Pull3,
        Move::RotateClockWise, Move::RotateClockWise, Move::Pull4,           Move::Pull4,
        Move::Pull1,           Move::Pull1,           Move::Pull1,           Move::RotateClockWise,
        Move::Pull4,           Move::Pull4,           Move::RotateClockWise};
    Engine::Ref<StarBoxHandler> handler;
    int stepWait = 1000;

    // Starts the list; the caller does not wait.
    void AutoRun();

    static void Reflect(Engine::TypeBuilder<AutoRunner>& t);

private:
    Engine::Task<void> Run();
};

}  // namespace Tarn::Puzzles::StarBox
