/*
 * Binds the fields of a puzzle row, and of the three structs nested in it, to names for the
 * reflection system. PuzzleInfo registers its nested structs as single fields, and their own
 * Reflect functions supply the contents.
 */
#include "game/Puzzles/PuzzleInfo.h"

namespace Tarn::Puzzles {

// The field names are spelled out as strings, so renaming a member leaves its reflected name
// unchanged until the string changes too.
void PuzzleEnterData::Reflect(Engine::TypeBuilder<PuzzleEnterData>& t) {
    t.Field("Before", &PuzzleEnterData::Before);
    t.Field("Current", &PuzzleEnterData::Current);
    t.Field("After", &PuzzleEnterData::After);
}

void PuzzleTimeInfo::Reflect(Engine::TypeBuilder<PuzzleTimeInfo>& t) {
    t.Field("Exit_Auto", &PuzzleTimeInfo::Exit_Auto);
    t.Field("Exit_Click", &PuzzleTimeInfo::Exit_Click);
}

void PuzzleOSData::Reflect(Engine::TypeBuilder<PuzzleOSData>& t) {
    t.Field("Before_Start", &PuzzleOSData::Before_Start);
    t.Field("Before_End", &PuzzleOSData::Before_End);
    t.Field("Current_Start", &PuzzleOSData::Current_Start);
    t.Field("Current_Pending", &PuzzleOSData::Current_Pending);
    t.Field("Current_Failure", &PuzzleOSData::Current_Failure);
    t.Field("Current_FinalStep", &PuzzleOSData::Current_FinalStep);
    t.Field("Current_End", &PuzzleOSData::Current_End);
    t.Field("After_Start", &PuzzleOSData::After_Start);
    t.Field("After_End", &PuzzleOSData::After_End);
}

void PuzzleInfo::Reflect(Engine::TypeBuilder<PuzzleInfo>& t) {
    // Brings in the fields of the base row, which the list below does not repeat.
    t.Base<Settings::InfoBase>();
    t.Field("Path", &PuzzleInfo::Path);
    t.Field("puzzleType", &PuzzleInfo::puzzleType);
    t.Field("Enter", &PuzzleInfo::Enter);
    t.Field("Time", &PuzzleInfo::Time);
    t.Field("osData", &PuzzleInfo::osData);
    t.Field("featureFlag", &PuzzleInfo::featureFlag);
    t.Field("NPKey", &PuzzleInfo::NPKey);
}

}  // namespace Tarn::Puzzles
