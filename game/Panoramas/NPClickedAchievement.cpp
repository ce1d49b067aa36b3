/*
 * Listens to the click event of each target point and gathers the distinct keys clicked, unlocking
 * the achievement when there are as many keys as targets.
 */
#include "game/Panoramas/NPClickedAchievement.h"

#include <algorithm>

#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementManager.h"
#include "game/NPs/NPHandlerBase.h"

namespace Tarn::Panoramas {

void NPClickedAchievement::Reflect(Engine::TypeBuilder<NPClickedAchievement>& t) {
    t.Field("targetNPs", &NPClickedAchievement::targetNPs);
    t.Field("achievementName", &NPClickedAchievement::achievementName);
}

void NPClickedAchievement::Start() {
    // Bound to this component: a click after it is destroyed reaches nobody.
    for (const auto& ref : targetNPs)
        if (NPHandlerBase* np = ref.get())
            np->ClickEvent.AddListener(
                Engine::Callback<NPHandlerBase*>::Bind<&NPClickedAchievement::OnNPClicked>(this));
}

void NPClickedAchievement::OnNPClicked(NPHandlerBase* np) {
    if (!np) return;
    const std::string& key = np->Key();
    // A repeated click must not grow the list, since its size is the progress measure below.
    if (std::find(m_listenedEvents.begin(), m_listenedEvents.end(), key) != m_listenedEvents.end()) return;
    m_listenedEvents.push_back(key);
    // With three targets, clicks on A, B, A, C give sizes 1, 2, 2, 3, so the unlock comes with C.
    if (m_listenedEvents.size() >= targetNPs.size())
        if (auto* achievements = Mox::Achievement::AchievementManager::I())
            achievements->Unlock(achievementName);
}

}  // namespace Tarn::Panoramas
