#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "tests/FreshWorld.h"

using namespace Mox::Achievement;

namespace {

// The in-memory back end, noting every report; it can be held not ready.
class RecordingUnlocker : public DummyAchievementUnlocker {
public:
    using DummyAchievementUnlocker::DummyAchievementUnlocker;
    bool Set(std::string_view key) override {
        sets.emplace_back(key);
        return DummyAchievementUnlocker::Set(key);
    }
    bool IsReady() override { return ready; }
    std::vector<std::string> sets;
    bool ready = true;
};

AchievementInfo Row(std::string key, bool autoUnlock = false, std::vector<std::string> deps = {}) {
    AchievementInfo info;
    info.Key = std::move(key);
    info.AutoUnlock = autoUnlock;
    info.Dependencies = std::move(deps);
    return info;
}

class AchievementManagerTest : public TarnTest::FreshWorld {
protected:
    void Start(std::vector<AchievementInfo> rows) {
        setting = std::make_shared<AchievementSetting>();
        setting->Infos = std::move(rows);
        unlocker = std::make_shared<RecordingUnlocker>(setting.get());
        AchievementManager::I()->Init(setting, unlocker);
    }
    std::shared_ptr<AchievementSetting> setting;
    std::shared_ptr<RecordingUnlocker> unlocker;
    Engine::LogCapture log;
};

TEST_F(AchievementManagerTest, RefusalsAreLoggedAndNeverReachTheBackEnd) {
    AchievementManager::I()->Unlock("A");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Not enabled achievement"));
    Start({Row("A")});
    AchievementManager::I()->Unlock("");
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Set achievement with NULL key"));
    AchievementManager::I()->Unlock("Nope");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Achievement key 'Nope' not found in setting, should check achievement list."));
    EXPECT_TRUE(unlocker->sets.empty());
}

TEST_F(AchievementManagerTest, UnlockReportsOnceAndCompletesAChainOfAutomaticRows) {
    Start({Row("K1"), Row("K2", true, {"K1"}), Row("K3", true, {"K2"})});
    AchievementManager::I()->Unlock("K1");
    EXPECT_EQ((std::vector<std::string>{"K1", "K2", "K3"}), unlocker->sets);
    AchievementManager::I()->Unlock("K1");
    EXPECT_EQ(3u, unlocker->sets.size());
    EXPECT_TRUE(AchievementManager::I()->Find("K3")->IsCompleted);

    // A reset clears the back end only: the rows stay complete for this run.
    AchievementManager::ResetAchievements();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Start to reset the game achievements"));
    EXPECT_FALSE(unlocker->Records()[0].IsGet);
    AchievementManager::I()->Unlock("K1");
    EXPECT_EQ(3u, unlocker->sets.size());
}

TEST_F(AchievementManagerTest, ReadinessPassReadsTheBackEndAndUnlocksFreeAutomaticRows) {
    setting = std::make_shared<AchievementSetting>();
    setting->Infos = {Row("Seen"), Row("Free", true), Row("Broken", true, {"Missing"})};
    unlocker = std::make_shared<RecordingUnlocker>(setting.get());
    unlocker->ready = false;
    unlocker->DummyAchievementUnlocker::Set("Seen");
    AchievementManager::I()->Init(setting, unlocker);
    Engine::World::Get().RunFrames(2);
    EXPECT_FALSE(AchievementManager::I()->Find("Seen")->IsCompleted);
    EXPECT_TRUE(unlocker->sets.empty());

    unlocker->ready = true;
    Engine::World::Get().RunFrames(2);
    EXPECT_TRUE(AchievementManager::I()->Find("Seen")->IsCompleted);
    EXPECT_EQ((std::vector<std::string>{"Free"}), unlocker->sets);
    // A dependency outside the table is a content fault: logged, the row left incomplete.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Achievement key not found, it should be a bug"));
    EXPECT_FALSE(AchievementManager::I()->Find("Broken")->IsCompleted);
    // A second Init changes nothing.
    AchievementManager::I()->Init(nullptr, nullptr);
    EXPECT_TRUE(AchievementManager::I()->HasInitialized());
    EXPECT_NE(nullptr, AchievementManager::I()->Find("Seen"));
}

}  // namespace
