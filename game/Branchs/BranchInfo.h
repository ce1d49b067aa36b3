#pragma once
// The bundle of all content settings of one branch, one table each. Every manager reaches its
// table through SettingManager::I()->Branch() and looks rows up there each time.
#include <memory>
#include <string_view>

#include "audio/VixAudioSetting.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/CloseUp/CloseUpSetting.h"
#include "game/Common/Chapters/ChapterSetting.h"
#include "game/Flags/FlagSetting.h"
#include "game/GameFlow/GameFlowSetting.h"
#include "game/Items/ItemSetting.h"
#include "game/Layout/LayoutSetting.h"
#include "game/NPs/NPCSetting.h"
#include "game/NPs/NPOSetting.h"
#include "game/Panoramas/PanoramaSetting.h"
#include "game/Photo/PhotoSetting.h"
#include "game/Puzzles/Photography/PhotoQuestSetting.h"
#include "game/Puzzles/PuzzleSetting.h"
#include "game/Talk/TalkSetting.h"
#include "game/Transfer/TransferSetting.h"
#include "game/Transitions/TransitionSetting.h"

namespace Tarn::Branchs {

class BranchInfo : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BranchInfo"; }

    std::shared_ptr<Tarn::GameFlow::GameFlowSetting> GameFlow;
    std::shared_ptr<TransferSetting> Transfer;
    std::shared_ptr<NPCSetting> NPC;
    std::shared_ptr<NPOSetting> NPO;
    std::shared_ptr<Tarn::Puzzles::PuzzleSetting> Puzzle;
    std::shared_ptr<Tarn::Puzzles::Photo::PhotoQuestSetting> PhotoQuest;
    std::shared_ptr<Tarn::Items::ItemSetting> Item;
    std::shared_ptr<Cinemas::CinemaSetting> Cinema;
    std::shared_ptr<PanoramaSetting> Panorama;
    std::shared_ptr<TransitionSetting> Transition;
    std::shared_ptr<Vix::VixAudioSetting> Audio;
    std::shared_ptr<Tarn::Common::ChapterSetting> Chapter;
    std::shared_ptr<TalkSetting> Talk;
    std::shared_ptr<CloseUpSetting> CloseUp;
    std::shared_ptr<Tarn::Layout::LayoutSetting> Layout;
    std::shared_ptr<PhotoSetting> Photo;
    std::shared_ptr<Tarn::Flag::FlagSetting> Flag;
    std::shared_ptr<Analytics::Demo::TarnDemoAnalyticsSetting> Analytic;
    std::shared_ptr<Mox::Achievement::AchievementSetting> Achievement;

    static void Reflect(Engine::TypeBuilder<BranchInfo>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("GameFlow", &BranchInfo::GameFlow);
        t.Field("Transfer", &BranchInfo::Transfer);
        t.Field("NPC", &BranchInfo::NPC);
        t.Field("NPO", &BranchInfo::NPO);
        t.Field("Puzzle", &BranchInfo::Puzzle);
        t.Field("PhotoQuest", &BranchInfo::PhotoQuest);
        t.Field("Item", &BranchInfo::Item);
        t.Field("Cinema", &BranchInfo::Cinema);
        t.Field("Panorama", &BranchInfo::Panorama);
        t.Field("Transition", &BranchInfo::Transition);
        t.Field("Audio", &BranchInfo::Audio);
        t.Field("Chapter", &BranchInfo::Chapter);
        t.Field("Talk", &BranchInfo::Talk);
        t.Field("CloseUp", &BranchInfo::CloseUp);
        t.Field("Layout", &BranchInfo::Layout);
        t.Field("Photo", &BranchInfo::Photo);
        t.Field("Flag", &BranchInfo::Flag);
        t.Field("Analytic", &BranchInfo::Analytic);
        t.Field("Achievement", &BranchInfo::Achievement);
    }
};

inline const Engine::AutoRegister<BranchInfo> kBranchInfoType;

}  // namespace Tarn::Branchs
