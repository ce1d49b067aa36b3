/*
 * Matches captured points with the photo catalogue by comparing handler keys with each entry's NP.
 * The overloads without a setting look up the current branch's catalogue and pass it on, so the
 * matching itself lives in the overloads that take one. A missing catalogue is an ordinary case
 * and gives false or null.
 */
#include "game/Photography/PhotoEasterEggHelper.h"

#include <algorithm>
#include <string>

#include "engine/render/Sprite.h"
#include "game/Branchs/BranchInfo.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::PhotographySystem {

namespace {

PhotoSetting* BranchSettings() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    // Null results both when there is no current branch and when the branch holds no photo
    // setting.
    return branch ? branch->Photo.get() : nullptr;
}

}  // namespace

bool PhotoEasterEggHelper::TryGetEasterEggEntries(const DetectResult& result,
                                                  std::vector<const PhotoInfo*>& easterEggEntries) {
    return TryGetEasterEggEntries(BranchSettings(), result, easterEggEntries);
}

bool PhotoEasterEggHelper::TryGetEasterEggEntries(PhotoSetting* settings, const DetectResult& result,
                                                  std::vector<const PhotoInfo*>& easterEggEntries) {
    // Cleared before the early return, so a refused result cannot leave entries from an earlier
    // call in the list.
    easterEggEntries.clear();
    if (result.resultType != ResultType::NP_Contains || !settings) return false;
    std::vector<std::string> captured;
    if (result.successNPs)
        for (const auto& np : *result.successNPs)
            if (np) captured.push_back(np->Key());
    // Looping over the catalogue rather than the captured keys fixes the order and keeps repeats:
    // entries for A, B, A with only A captured give the first and third. The pointers come from
    // the setting and are not owned by the list.
    for (const PhotoInfo* info : settings->Infos())
        if (std::find(captured.begin(), captured.end(), info->NP) != captured.end())
            easterEggEntries.push_back(info);
    return !easterEggEntries.empty();
}

std::shared_ptr<Engine::Sprite> PhotoEasterEggHelper::GetEasterEggPhotoBackground(std::string_view npKey) {
    return GetEasterEggPhotoBackground(BranchSettings(), npKey);
}

std::shared_ptr<Engine::Sprite> PhotoEasterEggHelper::GetEasterEggPhotoBackground(PhotoSetting* settings,
                                                                                  std::string_view npKey) {
    if (!settings) return nullptr;
    // The search ends at the first matching entry, whose LoadSprite result is returned as it is;
    // later entries for the same point are not tried.
    for (const PhotoInfo* info : settings->Infos())
        if (info->NP == npKey) return info->LoadSprite();
    return nullptr;
}

}  // namespace Tarn::PhotographySystem
