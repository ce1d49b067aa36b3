#include "game/Puzzles/PuzzleSetting.h"

namespace Tarn::Puzzles {

void PuzzleGroup::Reflect(Engine::TypeBuilder<PuzzleGroup>& t) {
    t.Base<Settings::GroupBase<PuzzleInfo>>();
}

void PuzzleSetting::Reflect(Engine::TypeBuilder<PuzzleSetting>& t) {
    t.Base<Settings::SettingBase<PuzzleGroup, PuzzleInfo>>();
}

}  // namespace Tarn::Puzzles
