/*
 * Registers the table pointers of a BranchInfo with the reflection system under fixed names. The
 * header only forward-declares the table classes, so the includes here bring in their full
 * definitions. A new table therefore needs a member and a forward declaration in the header, and
 * an include and a Field line here.
 */
#include "game/Branchs/BranchInfo.h"

#include "audio/VixAudioSetting.h"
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

void BranchInfo::Reflect(Engine::TypeBuilder<BranchInfo>& t) {
    // Names the base class, so the type is registered as a ScriptableObject as well as by its own
    // fields.
    t.Base<Engine::ScriptableObject>();
    // The string is what gets registered, separately from the C++ member name; renaming a member
    // alone leaves the registered name as it was.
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

}  // namespace Tarn::Branchs
