/*
 * Registers the puzzle group and setting types with reflection, each on top of its settings base.
 */
#include "game/Puzzles/PuzzleSetting.h"

namespace Tarn::Puzzles {

void PuzzleGroup::Reflect(Engine::TypeBuilder<PuzzleGroup>& t) {
    t.Base<Settings::GroupBase<PuzzleInfo>>();
}

void PuzzleSetting::Reflect(Engine::TypeBuilder<PuzzleSetting>& t) {
    t.Base<Settings::SettingBase<PuzzleGroup, PuzzleInfo>>();
    // These strings are the names reflection knows the fields by, separate from the C++ member
    // names.
    t.Field("blurBackgroundShowingTime", &PuzzleSetting::blurBackgroundShowingTime);
    t.Field("puzzleExitRemainLayer", &PuzzleSetting::puzzleExitRemainLayer);
    t.Field("puzzleEnterRemainLayer", &PuzzleSetting::puzzleEnterRemainLayer);
    t.Field("puzzlePopupLayer", &PuzzleSetting::puzzlePopupLayer);
    t.Field("oneTouchSound", &PuzzleSetting::oneTouchSound);
}

}  // namespace Tarn::Puzzles
