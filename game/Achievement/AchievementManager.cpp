/*
 * Keeps the completion state of the achievement table in memory and passes new unlocks to a back
 * end. Init indexes the setting's rows, checks their dependencies and starts a coroutine that
 * waits for the back end, copies its states onto the rows and runs the automatic pass. After that,
 * Unlock drives everything: it marks a row, raises the event and runs the pass, which calls Unlock
 * again for rows that have become ready. Calls to the back end go through Guarded, which turns an
 * exception into a logged false.
 */
#include "game/Achievement/AchievementManager.h"

#include <exception>
#include <functional>
#include <string>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/AchievementUnlockedEvent.h"
#include "game/Achievement/IAchievementUnlocker.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Mox::Achievement {

namespace {
const Engine::RegisterComponent<AchievementManager> kAchievementManagerComponent;

// A back end's fault is the back end's: logged, and the caller goes on.
template <class F>
bool Guarded(const char* what, F&& call) {
    // The call's own answer passes through unchanged. A fault therefore reads as "not ready" from
    // IsReady and as "unknown key" from Get.
    try {
        return call();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Achievement] the back end failed to ") + what + ": " +
                                e.what());
        return false;
    }
}
}  // namespace

void AchievementManager::Init(std::shared_ptr<AchievementSetting> setting,
                              std::shared_ptr<IAchievementUnlocker> unlocker) {
    if (m_hasInitialized) return;
    m_hasInitialized = true;
    m_setting = std::move(setting);
    m_unlocker = std::move(unlocker);
    m_completeInfos.clear();
    m_keyHashes.clear();
    if (m_setting)
        for (AchievementInfo& info : m_setting->Infos) {
            // These point into the setting's vector, which m_setting keeps alive. Adding or
            // removing rows after Init could leave them dangling, and changing a Key would put its
            // hash out of date.
            m_completeInfos.push_back(&info);
            m_keyHashes.push_back(std::hash<std::string_view>{}(info.Key));
        }
    // Has to follow the loop above, because the check looks rows up through both lists.
    CheckTable();
    StartCoroutine(FetchStates());
}

Engine::Routine AchievementManager::FetchStates() {
    // Without a back end the coroutine ends here, so the automatic pass first runs at the next
    // Unlock of a known key.
    if (!m_unlocker) co_return;
    // The coroutine's own share keeps the back end alive across the frames it waits.
    std::shared_ptr<IAchievementUnlocker> unlocker = m_unlocker;
    auto ready = [&unlocker] { return Guarded("answer", [&] { return unlocker->IsReady(); }); };
    while (!ready()) co_await Engine::NextFrame{};
    for (AchievementInfo* info : m_completeInfos) {
        bool isTrigger = false;
        bool known = Guarded("answer", [&] { return unlocker->Get(info->Key, isTrigger); });
        // The back end's answer replaces the row's state. An unknown key or a fault leaves the row
        // incomplete, even if isTrigger was set before the throw.
        info->IsCompleted = known && isTrigger;
    }
    AutoUnlockPass();
}

AchievementInfo* AchievementManager::FindRow(std::string_view key) const {
    // The first row of that key; the hashes spare comparing every key's text.
    const size_t hash = std::hash<std::string_view>{}(key);
    for (size_t i = 0; i < m_completeInfos.size(); ++i)
        if (m_keyHashes[i] == hash && m_completeInfos[i]->Key == key) return m_completeInfos[i];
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
    // A row that is already complete is neither reported nor announced again, but the automatic
    // pass below still runs.
    if (!info->IsCompleted) {
        // Not retried when the back end says no: the row stays complete.
        if (m_unlocker) Guarded("unlock", [&] { return m_unlocker->Set(key); });
        // Set before the event is raised, so a handler that unlocks the same key again finds the
        // row complete and does not repeat the report.
        info->IsCompleted = true;
        Tarn::Utilities::DomainEvents::Raise(AchievementUnlockedEvent{info->Key});
    }
    AutoUnlockPass();
}

// Table order does not matter to a chain. With rows A needing B, B needing C, and C, unlocking C
// skips A at first, then completes B, whose nested pass starts from the top and completes A.
void AchievementManager::AutoUnlockPass() {
    // By index: a nested Unlock runs its own pass, so a chain completes within one call.
    for (size_t i = 0; i < m_completeInfos.size(); ++i) {
        AchievementInfo* info = m_completeInfos[i];
        if (!info->AutoUnlock || info->IsCompleted) continue;
        if (DependenciesComplete(*info)) Unlock(info->Key);
    }
}

// A dependency on a row the table does not hold was reported by Init; here it is simply not
// complete, and the walk goes on.
bool AchievementManager::DependenciesComplete(const AchievementInfo& info) const {
    // An empty dependency list gives true, so an AutoUnlock row without dependencies completes at
    // the first pass.
    bool ready = true;
    for (const std::string& dependency : info.Dependencies) {
        const AchievementInfo* row = FindRow(dependency);
        ready = ready && row && row->IsCompleted;
    }
    return ready;
}

void AchievementManager::CheckTable() const {
    for (const AchievementInfo* info : m_completeInfos)
        for (const std::string& dependency : info->Dependencies)
            if (!FindRow(dependency))
                Engine::Debug::LogError("Achievement key not found, it should be a bug");
}

// Changes the flag alone: no back end call, no event and no automatic pass.
void AchievementManager::SetInfoCompleted(AchievementInfo& info, bool isCompleted) {
    info.IsCompleted = isCompleted;
}

void AchievementManager::ResetAchievements() {
    Engine::Debug::LogWarning("Start to reset the game achievements");
    AchievementManager* manager = I();
    // Without a manager or a back end, only the warning above is logged.
    if (manager && manager->m_unlocker) Guarded("reset", [&] { return manager->m_unlocker->Reset(); });
}

void AchievementManager::Reflect(Engine::TypeBuilder<AchievementManager>&) {}

}  // namespace Mox::Achievement
