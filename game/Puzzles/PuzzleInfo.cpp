#include "game/Puzzles/PuzzleInfo.h"

namespace Tarn::Puzzles {

void PuzzleInfo::Reflect(Engine::TypeBuilder<PuzzleInfo>& t) {
    t.Base<Settings::InfoBase>();
    t.Field("puzzleType", &PuzzleInfo::puzzleType);
}

}  // namespace Tarn::Puzzles
