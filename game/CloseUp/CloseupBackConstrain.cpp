/*
 * Answers whether back is allowed and its button shown by walking the entries in order, turning
 * each flag or puzzle state into passed or not passed and then into a ResultType that GetResult
 * maps to a bool.
 */
#include "game/CloseUp/CloseupBackConstrain.h"

#include "game/Flags/FlagManager.h"
#include "game/Puzzles/PuzzleManager.h"

namespace Tarn::CloseUp {

void CloseupBackConstrainData::Reflect(Engine::TypeBuilder<CloseupBackConstrainData>& t) {
    t.Field("Flag", &CloseupBackConstrainData::Flag);
    t.Field("PuzzleKey", &CloseupBackConstrainData::PuzzleKey);
    t.Field("NotPass_BackState", &CloseupBackConstrainData::NotPass_BackState);
    t.Field("Passed_BackState", &CloseupBackConstrainData::Passed_BackState);
}

void CloseupBackConstrain::Reflect(Engine::TypeBuilder<CloseupBackConstrain>& t) {
    t.Field("datas", &CloseupBackConstrain::datas);
}

bool CloseupBackConstrain::GetResult(ResultType state, bool defaultValue) {
    switch (state) {
        case ResultType::Hide:
            return false;
        case ResultType::Show:
            return true;
        default:
            return defaultValue;
    }
}

bool CloseupBackConstrain::IsBackShow(bool defaultValue) const {
    bool result = defaultValue;
    for (const CloseupBackConstrainData& data : datas) {
        bool passed = false;
        if (!data.Flag.empty())
            passed = Flag::FlagManager::I()->IsTrue(data.Flag);
        else if (!data.PuzzleKey.empty())
            passed = Puzzles::PuzzleManager::I()->IsPassPuzzle(data.PuzzleKey);
        // Each entry overwrites the result, and Default falls back to defaultValue, not to the
        // entry before: Hide followed by Default with defaultValue true gives true.
        result = GetResult(passed ? data.Passed_BackState : data.NotPass_BackState, defaultValue);
    }
    return result;
}

}  // namespace Tarn::CloseUp
