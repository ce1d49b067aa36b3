/*
 * Turns each stored move into an awaited call on the star box handler, so a move ends before the
 * pause and the next move begin.
 */
#include "game/Puzzles/StarBox/AutoRunner.h"

#include <string>

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Puzzles/StarBox/StarBoxHandler.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<AutoRunner> kAutoRunnerComponent;
}

void AutoRunner::AutoRun() {
    Run().Forget();
}

Engine::Task<void> AutoRunner::Run() {
    // Iterating over a copy keeps the loop valid if autoMoves changes while the coroutine is
    // suspended.
    const std::vector<Move> moves = autoMoves;
    for (Move move : moves) {
        // Fetched anew for each move because the handler may go away during a wait; without one,
        // the move is skipped but its pause still runs.
        StarBoxHandler* h = handler.get();
        switch (move) {
            case Move::RotateClockWise:
                if (h) co_await h->Rotate(90);
                break;
            case Move::RotateCounterClockWise:
                if (h) co_await h->Rotate(-90);
                break;
            case Move::Pull1:
            case Move::Pull2:
            case Move::Pull3:
            case Move::Pull4:
                // The Pull values are consecutive, so Pull3 gives 4 - 2 = stick index 2.
                if (h) co_await h->MoveStick(static_cast<int>(move) - static_cast<int>(Move::Pull1));
                break;
            default:
                Engine::Debug::LogWarning("Unknown move: " + std::to_string(static_cast<int>(move)), this);
                break;
        }
        // stepWait is in milliseconds: 1000 waits 1 second.
        co_await Engine::Delay(static_cast<float>(stepWait) / 1000.0f);
    }
}

void AutoRunner::Reflect(Engine::TypeBuilder<AutoRunner>& t) {
    t.Field("autoMoves", &AutoRunner::autoMoves);
    t.Field("handler", &AutoRunner::handler);
    t.Field("stepWait", &AutoRunner::stepWait);
}

}  // namespace Tarn::Puzzles::StarBox
