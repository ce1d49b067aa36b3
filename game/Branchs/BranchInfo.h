#pragma once
// The bundle of all content settings of one branch, one table each. Every manager reaches its
// table through SettingManager::I()->Branch() and looks rows up there each time.
#include <memory>
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/Reflection.h"

// The tables are only held here; a caller that reads one includes its header.
namespace Vix {
class VixAudioSetting;
}
namespace Mox::Achievement {
class AchievementSetting;
}
namespace Tarn {
class CloseUpSetting;
class NPCSetting;
class NPOSetting;
class PanoramaSetting;
class PhotoSetting;
class TalkSetting;
class TransferSetting;
class TransitionSetting;
}  // namespace Tarn
namespace Tarn::Analytics::Demo {
class TarnDemoAnalyticsSetting;
}
namespace Tarn::Cinemas {
class CinemaSetting;
}
namespace Tarn::Common {
class ChapterSetting;
}
namespace Tarn::Flag {
class FlagSetting;
}
namespace Tarn::GameFlow {
class GameFlowSetting;
}
namespace Tarn::Items {
class ItemSetting;
}
namespace Tarn::Layout {
class LayoutSetting;
}
namespace Tarn::Puzzles {
class PuzzleSetting;
}
namespace Tarn::Puzzles::Photo {
class PhotoQuestSetting;
}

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

    static void Reflect(Engine::TypeBuilder<BranchInfo>& t);
};

inline const Engine::AutoRegister<BranchInfo> kBranchInfoType;

}  // namespace Tarn::Branchs
