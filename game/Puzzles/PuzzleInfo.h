#pragma once
// A puzzle, looked up by "Puzzle/<group>/<target>": where its template lives, how it is shown
// and left, its waits and lines, the raycasters it needs and the point it stands in for.
#include <string>

#include "engine/reflection/Reflection.h"
#include "game/Puzzles/PuzzleEnterData.h"
#include "game/Puzzles/PuzzleFeatureFlag.h"
#include "game/Puzzles/PuzzleOSData.h"
#include "game/Puzzles/PuzzleTimeInfo.h"
#include "game/Puzzles/PuzzleType.h"
#include "game/Settings/InfoBase.h"

namespace Tarn::Puzzles {

class PuzzleInfo : public Settings::InfoBase {
public:
    PuzzleInfo() : InfoBase(Settings::BaseType::Puzzle) {}
    explicit PuzzleInfo(std::string target) : InfoBase(Settings::BaseType::Puzzle, std::move(target)) {}

    // The template's address; empty: the puzzle has no scene object.
    std::string Path;
    PuzzleType puzzleType = PuzzleType::Normal;
    PuzzleEnterData Enter;
    PuzzleTimeInfo Time;
    PuzzleOSData osData;
    PuzzleFeatureFlag featureFlag = PuzzleFeatureFlag::UIRaycast;
    // The interactive point hidden while the puzzle runs (empty: none).
    std::string NPKey;

    static void Reflect(Engine::TypeBuilder<PuzzleInfo>& t);
};

}  // namespace Tarn::Puzzles
