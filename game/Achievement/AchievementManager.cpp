#include "game/Achievement/AchievementManager.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/IAchievementUnlocker.h"

namespace Mox::Achievement {

namespace {
const Engine::RegisterComponent<AchievementManager> kAchievementManagerComponent;
}

void AchievementManager::Init(std::shared_ptr<AchievementSetting> setting,
                              std::shared_ptr<IAchievementUnlocker> unlocker) {
    if (m_hasInitialized) return;
    m_hasInitialized = true;
    m_setting = std::move(setting);
    m_unlocker = std::move(unlocker);
    m_completeInfos.clear();
    if (m_setting)
        for (AchievementInfo& info : m_setting->Infos) m_completeInfos.push_back(&info);
    StartCoroutine(FetchStates());
}

Engine::Routine AchievementManager::FetchStates() {
    if (!m_unlocker) co_return;
    std::shared_ptr<IAchievementUnlocker> unlocker = m_unlocker;
    while (!unlocker->IsReady()) co_await Engine::NextFrame{};
    for (AchievementInfo* info : m_completeInfos) {
        bool isTrigger = false;
        bool known = unlocker->Get(info->Key, isTrigger);
        info->IsCompleted = known && isTrigger;
    }
    AutoUnlockPass();
}

AchievementInfo* AchievementManager::FindRow(std::string_view key) const {
    for (AchievementInfo* info : m_completeInfos)
        if (info->Key == key) return info;
    return nullptr;
}

const AchievementInfo* AchievementManager::Find(std::string_view key) const {
    return FindRow(key);
}

void AchievementManager::Unlock(std::string_view key) {
    if (!m_hasInitialized) {
        Engine::Debug::LogWarning("Not enabled achievement");
        return;
    }
    if (key.empty()) {
        Engine::Debug::LogWarning("Set achievement with NULL key");
        return;
    }
    AchievementInfo* info = FindRow(key);
    if (!info) {
        Engine::Debug::LogError("Achievement key '" + std::string(key) +
                                "' not found in setting, should check achievement list.");
        return;
    }
    if (!info->IsCompleted) {
        if (m_unlocker) m_unlocker->Set(key);
        info->IsCompleted = true;
    }
    AutoUnlockPass();
}

void AchievementManager::AutoUnlockPass() {
    // By index: a nested Unlock runs its own pass, so a chain completes within one call.
    for (size_t i = 0; i < m_completeInfos.size(); ++i) {
        AchievementInfo* info = m_completeInfos[i];
        if (!info->AutoUnlock || info->IsCompleted) continue;
        bool ready = true;
        for (const std::string& dependency : info->Dependencies) {
            const AchievementInfo* row = FindRow(dependency);
            if (!row) {
                // A table naming a row it does not hold: the pass stops here rather than guess.
                Engine::Debug::LogError("Achievement key not found, it should be a bug");
                return;
            }
            ready = ready && row->IsCompleted;
        }
        if (ready) Unlock(info->Key);
    }
}

void AchievementManager::ResetAchievements() {
    Engine::Debug::LogWarning("Start to reset the game achievements");
    AchievementManager* manager = I();
    if (manager && manager->m_unlocker) manager->m_unlocker->Reset();
}

void AchievementManager::Reflect(Engine::TypeBuilder<AchievementManager>&) {}

}  // namespace Mox::Achievement
