/*
 * Reads the end state of a run from the device cache, the saved flow and the branch's
 * achievements, and prints it as four lines. Nothing is changed, and an empty list is written as
 * "none".
 */
#include "app/SummaryPrinter.h"

#include <filesystem>

#include "engine/core/Format.h"
#include "engine/reflection/EnumInfo.h"
#include "game/Achievement/AchievementInfo.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Branchs/BranchInfo.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "game/Photo/Photo.h"
#include "game/Photo/PhotoLinkHandler_FileIO.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::App {

namespace {

std::string Listed(const std::string& items) {
    return items.empty() ? std::string("none") : items;
}

void Append(std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
}

// The picture's file as "folder/name", as the photos' lines name it.
std::string PhotoFile(const PhotographySystem::Photo& photo) {
    // The cast gives null for a photo whose link handler is of another kind; its path is then
    // empty and the result is just "/".
    const auto* files = dynamic_cast<const PhotographySystem::PhotoLinkHandler_FileIO*>(&photo.LinkHandler());
    const std::filesystem::path path = files ? files->Path() : std::string();
    return path.parent_path().filename().string() + "/" + path.filename().string();
}

}  // namespace

void PrintSummary(const std::function<void(const std::string&)>& print) {
    using Common::DeviceCacher;
    const auto flow =
        Common::DeviceRecordHelper::GetFlowData(DeviceCacher::Branch(), DeviceCacher::Environment());
    // No saved flow, or one without a record, counts as record 0, which prints as chapter 0, step
    // 0.
    const int record = flow && flow->RecordId ? flow->RecordId->Id : 0;
    // The id packs chapter, step and two last digits: 20315 gives chapter 20315 / 10000 = 2 and
    // step 203 % 100 = 3, while the 15 shows only in the record number.
    print(Engine::Format("Summary: the story stands at record {0} (chapter {1}, step {2})", record,
                         record / 10000, record / 100 % 100));
    std::string chapters;
    for (Common::Chapter chapter : DeviceCacher::GetPassChapters())
        Append(chapters, Engine::EnumToString(chapter));
    print("Summary: chapters passed " + Listed(chapters));
    std::string achievements;
    // Without a branch or its achievement setting the list stays empty and the line says "none".
    if (Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch())
        if (branch->Achievement)
            for (const Mox::Achievement::AchievementInfo& info : branch->Achievement->Infos)
                if (info.IsCompleted) Append(achievements, info.Key);
    print("Summary: achievements " + Listed(achievements));
    std::string photos;
    // Easter eggs come first, then landscapes, in one list; null entries are skipped.
    for (const auto& photo : DeviceCacher::GetAllExistEasterEggs())
        if (photo) Append(photos, PhotoFile(*photo));
    for (const auto& photo : DeviceCacher::GetAllLandscape())
        if (photo) Append(photos, PhotoFile(*photo));
    print("Summary: photos kept " + Listed(photos));
}

}  // namespace Tarn::App
