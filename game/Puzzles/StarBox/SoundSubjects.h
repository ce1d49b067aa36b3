#pragma once
// Where the star box announces its sounds; the puzzle turns each into a one-shot.
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace Tarn::Puzzles::StarBox {

struct SoundSubjects {
    Engine::Rx::Subject<Engine::Rx::Unit> move;
    Engine::Rx::Subject<Engine::Rx::Unit> rotate;
    Engine::Rx::Subject<Engine::Rx::Unit> ptrDown;
    Engine::Rx::Subject<Engine::Rx::Unit> ptrUp;
    Engine::Rx::Subject<Engine::Rx::Unit> unlock;
};

}  // namespace Tarn::Puzzles::StarBox
