// The desktop's own achievement store: what one launch unlocked, the next one finds complete; a
// damaged file is kept aside and read as nothing unlocked.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/SavedAchievementUnlocker.h"
#include "game/Common/SDK/LocalStoreSdk.h"
#include "game/Common/SDK/ThirdPartyPluginController.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Mox::Achievement;

namespace {

// Gives each test a fresh data folder and a table of A, B and Auto, where Auto follows by itself
// once the other two are complete. The folder is a member, so it already exists when the
// constructor body points the file system at it.
class SavedAchievementUnlockerTest : public TarnTest::FreshWorld {
protected:
    SavedAchievementUnlockerTest() {
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        for (const char* key : {"A", "B", "Auto"}) {
            AchievementInfo info;
            info.Key = key;
            setting.Infos.push_back(info);
        }
        setting.Infos[2].AutoUnlock = true;
        setting.Infos[2].Dependencies = {"A", "B"};
    }
    // Get gives two answers: its return value is false for a key outside the table, and the flag
    // tells whether a known key is unlocked. Both must be true here.
    bool Unlocked(IAchievementUnlocker& store, const char* key) {
        bool isTrigger = false;
        return store.Get(key, isTrigger) && isTrigger;
    }
    TarnTest::TempFolder data;
    AchievementSetting setting;
};

TEST_F(SavedAchievementUnlockerTest, WhatOneLaunchUnlocksTheNextFindsAndKeysOutsideTheTableAreRefused) {
    {
        // The inner scope ends this store before the next is built, so the second can learn of A
        // only from the file.
        SavedAchievementUnlocker first(&setting);
        EXPECT_TRUE(first.Set("A"));
        EXPECT_TRUE(first.Set("A"));  // once only in the file
        EXPECT_FALSE(first.Set("Nope"));
        bool isTrigger = true;
        EXPECT_FALSE(first.Get("Nope", isTrigger));
        EXPECT_FALSE(isTrigger);
    }
    // One entry after two Set calls for A, and no trace of the refused key.
    EXPECT_EQ(Engine::FileSystem::ReadText(SavedAchievementUnlocker::kFile), R"(["A"])");
    SavedAchievementUnlocker second(&setting);
    EXPECT_TRUE(Unlocked(second, "A"));
    EXPECT_FALSE(Unlocked(second, "B"));
    EXPECT_TRUE(second.Reset());
    // A new store reads the file afresh, so this shows that Reset cleared what is on disk and not
    // just the memory of second.
    SavedAchievementUnlocker third(&setting);
    EXPECT_FALSE(Unlocked(third, "A"));
}

TEST_F(SavedAchievementUnlockerTest, ADamagedFileIsKeptAsideAndReadsAsNothingUnlocked) {
    // Three kinds of damage: text that is no JSON, JSON that is no array, and an array with an
    // item that is no string. In the last, the good entry A is not rescued: one bad item makes the
    // whole file unreadable.
    for (const char* text : {"not json", R"({"A": true})", R"(["A", 3])"}) {
        SCOPED_TRACE(text);
        // Removes the copy set aside by the round before, so that the check further down can be
        // met only by this round's own.
        Engine::FileSystem::Delete("Achievements.json.damaged");
        ASSERT_TRUE(Engine::FileSystem::WriteText(SavedAchievementUnlocker::kFile, text));
        // Made anew in each round, so an error logged for an earlier text can't satisfy the check.
        Engine::LogCapture log;
        SavedAchievementUnlocker store(&setting);
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, "the stored achievements are unreadable"));
        EXPECT_FALSE(Unlocked(store, "A"));
        EXPECT_EQ(Engine::FileSystem::ReadText("Achievements.json.damaged"), text);
        EXPECT_TRUE(store.Set("B"));
        // The next write starts from nothing: the file holds B alone, even after the text that
        // also listed A.
        EXPECT_EQ(Engine::FileSystem::ReadText(SavedAchievementUnlocker::kFile), R"(["B"])");
    }
}

// Through the platform's hook, as the start-up reaches it: a second launch's manager finds the
// first's achievements complete, and the automatic row they complete is stored too.
TEST_F(SavedAchievementUnlockerTest, ThePlatformsHookKeepsTheAchievementsAcrossLaunches) {
    // The manager takes the table by shared pointer, so the fixture's plain member is copied into
    // one that lives through both launches.
    auto table = std::make_shared<AchievementSetting>();
    table->Infos = setting.Infos;
    auto launch = [&] {
        // The reset forgets the hook and the manager's state, so the rest of the lambda sets up
        // again what a start needs. The hook has to be in place before the controller below is
        // asked for its unlocker.
        world().Reset();
        Engine::FileSystem::SetPersistentDataPath(data.Path());
        Tarn::Common::SDK::ThirdPartyPluginController::SetPlatformSDKs(
            {std::make_shared<Tarn::Common::SDK::LocalStoreSdk>()});
        // The table outlives the reset and would carry its marks into the next launch. Clearing
        // them leaves the stored file as the source of what was unlocked.
        for (AchievementInfo& info : table->Infos) info.IsCompleted = false;
        Tarn::Common::SDK::ThirdPartyPluginController controller;
        AchievementManager::I()->Init(table, controller.GetAchievementUnlocker(table.get()));
        world().Tick();
    };
    launch();
    AchievementManager::I()->Unlock("A");
    AchievementManager::I()->Unlock("B");
    // B was the last dependency open, so Auto completes within the second Unlock.
    EXPECT_TRUE(AchievementManager::I()->Find("Auto")->IsCompleted);
    // No Unlock follows this launch, so the marks on A and B can have come only from the file.
    launch();
    for (const char* key : {"A", "B", "Auto"})
        EXPECT_TRUE(AchievementManager::I()->Find(key)->IsCompleted) << key;
    // Without the hook (a world reset forgets it) the in-memory back end starts empty again.
    world().Reset();
    EXPECT_TRUE(Tarn::Common::SDK::ThirdPartyPluginController::PlatformSDKs().empty());
}

}  // namespace
