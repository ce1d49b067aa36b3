#pragma once
// The game's achievements: which are complete, reporting newly completed ones to the back end
// once, and completing the automatic ones whose dependencies are all complete. Unlock is called
// from the flow, points, photography, credits and puzzles: nothing it meets is thrown into them
// (a back end's fault is logged; a dependency on a missing row counts as incomplete).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"

namespace Mox::Achievement {

class AchievementSetting;
struct AchievementInfo;
class IAchievementUnlocker;

class AchievementManager : public Basalt::MonoSingleton<AchievementManager> {
public:
    // Runs once: keeps both, then once the back end is ready reads every row's state from it and
    // runs the automatic pass.
    void Init(std::shared_ptr<AchievementSetting> setting, std::shared_ptr<IAchievementUnlocker> unlocker);
    // Logs and does nothing before Init, for an empty key and for a key outside the table.
    void Unlock(std::string_view key);
    // Clears the back end's records; rows complete here stay complete until the next launch.
    static void ResetAchievements();
    // Sets a row's completion (the row is the table's own).
    static void SetInfoCompleted(AchievementInfo& info, bool isCompleted = true);

    bool HasInitialized() const { return m_hasInitialized; }
    // The row of key, or null.
    const AchievementInfo* Find(std::string_view key) const;

    static void Reflect(Engine::TypeBuilder<AchievementManager>& t);

private:
    Engine::Routine FetchStates();
    void AutoUnlockPass();
    bool DependenciesComplete(const AchievementInfo& info) const;
    // Logs, once each, the dependencies that name no row of the table.
    void CheckTable() const;
    AchievementInfo* FindRow(std::string_view key) const;

    std::shared_ptr<AchievementSetting> m_setting;
    std::shared_ptr<IAchievementUnlocker> m_unlocker;
    bool m_hasInitialized = false;
    // The very rows of the setting, so their completion lives on them.
    std::vector<AchievementInfo*> m_completeInfos;
    // The hash of each row's key, in the same order.
    std::vector<size_t> m_keyHashes;
};

}  // namespace Mox::Achievement
