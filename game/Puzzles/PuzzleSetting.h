#pragma once
// The branch's puzzles.
#include <string>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "game/Puzzles/PuzzleInfo.h"
#include "game/Settings/GroupBase.h"
#include "game/Settings/SettingBase.h"

namespace Tarn::Puzzles {

class PuzzleGroup : public Settings::GroupBase<PuzzleInfo> {
public:
    static void Reflect(Engine::TypeBuilder<PuzzleGroup>& t);
};

class PuzzleSetting : public Settings::SettingBase<PuzzleGroup, PuzzleInfo> {
public:
    std::string_view GetTypeName() const override { return "PuzzleSetting"; }
    void SyncData() override { SyncGroupNames(); }

    // Carried by the asset; no operation reads them.
    float blurBackgroundShowingTime = 0.2f;
    int puzzleExitRemainLayer = 0;
    int puzzleEnterRemainLayer = 0;
    int puzzlePopupLayer = 0;
    // Played when a one-touch puzzle is touched.
    std::string oneTouchSound;

    static void Reflect(Engine::TypeBuilder<PuzzleSetting>& t);
};

inline const Engine::AutoRegister<PuzzleSetting> kPuzzleSettingType;

}  // namespace Tarn::Puzzles
