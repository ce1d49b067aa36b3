/*
 * Drives the maze and click achievements through the events they listen to and reads the outcome
 * from an unlocker that records what it was asked to set. The fixture opens a device cache in a
 * temporary folder, gives the achievement manager two keys and ticks the world; a test then adds
 * its component, assigns the achievement name and ticks again before raising anything. The maze
 * count is kept in the device cache, which is why it outlasts closing and reopening the store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "game/NPs/NPOHandler.h"
#include "game/Panoramas/MazeAchievement.h"
#include "game/Panoramas/NPClickedAchievement.h"
#include "game/Panoramas/PanoramaInfo.h"
#include "game/Panoramas/PanoramaSwitchedEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

using namespace Tarn;
using Mox::Achievement::AchievementManager;
using Tarn::Common::FileBaseDeviceCache;

namespace {

class CountingUnlocker : public Mox::Achievement::DummyAchievementUnlocker {
public:
    using DummyAchievementUnlocker::DummyAchievementUnlocker;
    // The key is recorded before the base handles it, and a repeated key adds another entry, so
    // tests can check how often an achievement was set as well as which one.
    bool Set(std::string_view key) override {
        sets.emplace_back(key);
        return DummyAchievementUnlocker::Set(key);
    }
    std::vector<std::string> sets;
};

class PanoramaAchievementTest : public TarnTest::FreshWorld {
protected:
    void SetUp() override {
        // The cache is static state shared between tests, so it is closed first and then opened on
        // this test's own folder.
        FileBaseDeviceCache::CloseAll();
        FileBaseDeviceCache::Init(Settings());
        auto setting = std::make_shared<Mox::Achievement::AchievementSetting>();
        for (const char* key : {"Maze", "Clicks"}) {
            Mox::Achievement::AchievementInfo info;
            info.Key = key;
            setting->Infos.push_back(info);
        }
        // Built from a raw pointer, so the unlocker takes no share in owning the setting; the
        // shared pointer goes to the manager in the next call.
        unlocker = std::make_shared<CountingUnlocker>(setting.get());
        AchievementManager::I()->Init(setting, unlocker);
        world().Tick();
    }
    // Runs before the fixture's members are destroyed, so the cache is closed while temp is still
    // alive.
    void TearDown() override { FileBaseDeviceCache::CloseAll(); }
    FileBaseDeviceCache::Settings Settings() const { return {temp.Path(), "DeviceCache", true, true}; }
    TarnTest::TempFolder temp;
    std::shared_ptr<CountingUnlocker> unlocker;
};

TEST_F(PanoramaAchievementTest, MazeEntriesCountUpThenUnlockAndTheCountSurvivesARestart) {
    auto* maze = Engine::GameObject::Create("maze")->AddComponent<Panoramas::MazeAchievement>();
    maze->achievementName = "Maze";
    world().Tick();
    PanoramaInfo hall, mazeRow;
    hall.Scene.sceneName = "Panorama_Ch1_Hall";
    mazeRow.Scene.sceneName = "Panorama_Maze_A";
    // From 4, the hall changes nothing and the first maze entry counts up to 5 without unlocking.
    FileBaseDeviceCache::SetInt("MazeA_Count", 4);

    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{&hall});
    EXPECT_EQ(4, FileBaseDeviceCache::GetInt("MazeA_Count"));
    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{&mazeRow});
    EXPECT_EQ(5, FileBaseDeviceCache::GetInt("MazeA_Count"));
    EXPECT_TRUE(unlocker->sets.empty());

    // A restart of the store reads the count back from the file.
    FileBaseDeviceCache::CloseAll();
    FileBaseDeviceCache::Init(Settings());
    EXPECT_EQ(5, FileBaseDeviceCache::GetInt("MazeA_Count"));
    // With 5 already stored, this entry sets the achievement instead of counting on to 6.
    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{&mazeRow});
    EXPECT_EQ(std::vector<std::string>{"Maze"}, unlocker->sets);
    EXPECT_EQ(5, FileBaseDeviceCache::GetInt("MazeA_Count"));

    // Gone with its component.
    Engine::Object::Destroy(maze->gameObject());
    world().Tick();
    // A handler that still listened would count up from here, so a 0 that stays 0 shows it went
    // with the component.
    FileBaseDeviceCache::SetInt("MazeA_Count", 0);
    Utilities::DomainEvents::Raise(Common::PanoramaSwitchedEvent{&mazeRow});
    EXPECT_EQ(0, FileBaseDeviceCache::GetInt("MazeA_Count"));
}

TEST_F(PanoramaAchievementTest, ClickingEveryTargetUnlocksOnceOnTheLastNewOne) {
    std::vector<NPHandlerBase*> nps;
    auto* watcher = Engine::GameObject::Create("watcher")->AddComponent<Panoramas::NPClickedAchievement>();
    watcher->achievementName = "Clicks";
    for (const char* key : {"NPO/Ch1/Letter", "NPO/Ch1/Drawer", "NPO/Ch1/Lamp"}) {
        auto* np = Engine::GameObject::Create(key)->AddComponent<NPOHandler>();
        np->SetKey(key);
        nps.push_back(np);
        watcher->targetNPs.emplace_back(np);
    }
    // A watcher without targets has nothing left to click from the start. It shares the key
    // "Clicks", so an unlock coming from it would appear in the same list.
    auto* empty = Engine::GameObject::Create("empty")->AddComponent<Panoramas::NPClickedAchievement>();
    empty->achievementName = "Clicks";
    world().Tick();

    auto click = [](NPHandlerBase* np) { np->ClickEvent.Invoke(np); };
    // Three clicks reach only two different targets: the repeat adds nothing, ListenedEvents holds
    // 2 and the unlock waits for the third target.
    click(nps[0]);
    click(nps[0]);
    click(nps[1]);
    EXPECT_TRUE(unlocker->sets.empty());
    EXPECT_EQ(2u, watcher->ListenedEvents().size());
    click(nps[2]);
    EXPECT_EQ(std::vector<std::string>{"Clicks"}, unlocker->sets);
    click(nps[2]);
    click(nps[1]);
    EXPECT_EQ(1u, unlocker->sets.size());
    EXPECT_TRUE(empty->ListenedEvents().empty());
}

}  // namespace
