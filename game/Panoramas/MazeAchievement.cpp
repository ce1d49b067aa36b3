/*
 * Reacts to panorama switches by comparing the stored entry count with EnterCount, then either
 * storing one more or unlocking the achievement; Start makes the subscription that drives this.
 */
#include "game/Panoramas/MazeAchievement.h"

#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Panoramas {

void MazeAchievement::Reflect(Engine::TypeBuilder<MazeAchievement>& t) {
    t.Field("achievementName", &MazeAchievement::achievementName);
    t.Field("EnterCount", &MazeAchievement::EnterCount);
}

void MazeAchievement::Start() {
    Utilities::DomainEvents::RegisterAsObservable<Common::PanoramaSwitchedEvent>()
        .Subscribe([this](const Common::PanoramaSwitchedEvent& e) { OnPanoramaSwitched(e); })
        .AddTo(this);
}

void MazeAchievement::Reset() {
    Common::FileBaseDeviceCache::SetInt(FFBPEntryname, 0);
}

void MazeAchievement::OnPanoramaSwitched(const Common::PanoramaSwitchedEvent& e) {
    // The scene name is compared, not the panorama key. A switch to the maze while it is already
    // current raises the same event, so it counts as an entry too.
    if (!e.nextPanoramaInfo || e.nextPanoramaInfo->Scene.sceneName != MazeASceneName) return;
    int count = Common::FileBaseDeviceCache::GetInt(FFBPEntryname);
    // With EnterCount 5 and a stored 0, five entries store 1 to 5; the sixth finds 5 and unlocks.
    // The count then stays at 5, so later entries call Unlock again.
    if (count < EnterCount) {
        Common::FileBaseDeviceCache::SetInt(FFBPEntryname, count + 1);
        return;
    }
    if (auto* achievements = Mox::Achievement::AchievementManager::I()) achievements->Unlock(achievementName);
}

}  // namespace Tarn::Panoramas
