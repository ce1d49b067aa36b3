/*
 * Tests how achievements are unlocked, which rows follow automatically, and how faults in a back
 * end are contained. AchievementManager holds the table and its IsCompleted marks, and passes
 * newly completed rows to an IAchievementUnlocker; RecordingUnlocker stands in for it and notes
 * what arrives. ThirdPartyPluginController chooses the unlocker from its hooks, and
 * SteamAchievementUnlocker adapts an outside service. Init must come before Unlock, and the
 * manager reads stored state only once the back end says it is ready.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/loop/World.h"
#include "game/Achievement/AchievementManager.h"
#include "game/Achievement/AchievementSetting.h"
#include "game/Achievement/AchievementUnlockedEvent.h"
#include "game/Achievement/DummyAchievementUnlocker.h"
#include "game/Achievement/SteamAchievementUnlocker.h"
#include "game/Common/SDK/ThirdPartyPluginController.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"

using namespace Mox::Achievement;

namespace {

// The in-memory back end, noting every report; it can be held not ready.
class RecordingUnlocker : public DummyAchievementUnlocker {
public:
    using DummyAchievementUnlocker::DummyAchievementUnlocker;
    // Notes the key before the base class judges it, so an empty list proves that no call arrived,
    // not merely that none succeeded.
    bool Set(std::string_view key) override {
        sets.emplace_back(key);
        return DummyAchievementUnlocker::Set(key);
    }
    bool IsReady() override { return ready; }
    bool Get(std::string_view key, bool& isTrigger) override {
        // Only reading fails; Set goes on working while this flag is up.
        if (throws) throw std::runtime_error("store offline");
        return DummyAchievementUnlocker::Get(key, isTrigger);
    }
    std::vector<std::string> sets;
    bool ready = true;
    bool throws = false;
};

// Without further arguments the row is completed by an explicit Unlock alone; deps lists the keys
// that must be complete before an automatic row follows.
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
        // The unlocker receives a bare pointer to the table. The fixture's setting keeps that
        // table alive, and being declared before unlocker it is also released after it.
        unlocker = std::make_shared<RecordingUnlocker>(setting.get());
        AchievementManager::I()->Init(setting, unlocker);
    }
    std::shared_ptr<AchievementSetting> setting;
    std::shared_ptr<RecordingUnlocker> unlocker;
    Engine::LogCapture log;
};

TEST_F(AchievementManagerTest, RefusalsAreLoggedAndNeverReachTheBackEnd) {
    // Called before Init on purpose: the manager exists but has no table yet, and refuses with a
    // warning instead of failing.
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
    // K1 meets K2's only dependency, and K2 in turn meets K3's, so a single call reports three
    // keys.
    EXPECT_EQ((std::vector<std::string>{"K1", "K2", "K3"}), unlocker->sets);
    AchievementManager::I()->Unlock("K1");
    // K1 is already marked complete, so the second call ends before the back end and the count
    // stays at 3.
    EXPECT_EQ(3u, unlocker->sets.size());
    EXPECT_TRUE(AchievementManager::I()->Find("K3")->IsCompleted);

    // A reset clears the back end only: the rows stay complete for this run.
    AchievementManager::ResetAchievements();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Start to reset the game achievements"));
    EXPECT_FALSE(unlocker->Records()[0].IsGet);
    AchievementManager::I()->Unlock("K1");
    // The manager trusts its own IsCompleted mark: K1 is not sent again although the back end has
    // just forgotten it.
    EXPECT_EQ(3u, unlocker->sets.size());
}

TEST_F(AchievementManagerTest, ReadinessPassReadsTheBackEndAndUnlocksFreeAutomaticRows) {
    setting = std::make_shared<AchievementSetting>();
    setting->Infos = {Row("Seen"), Row("Free", true), Row("Broken", true, {"Missing"})};
    unlocker = std::make_shared<RecordingUnlocker>(setting.get());
    unlocker->ready = false;
    // The qualified name bypasses the recording override. The store then holds Seen as if from an
    // earlier run, while sets stays empty.
    unlocker->DummyAchievementUnlocker::Set("Seen");
    AchievementManager::I()->Init(setting, unlocker);
    // Frames that pass while the back end is not ready neither read it nor unlock anything, not
    // even the row without dependencies.
    Engine::World::Get().RunFrames(2);
    EXPECT_FALSE(AchievementManager::I()->Find("Seen")->IsCompleted);
    EXPECT_TRUE(unlocker->sets.empty());

    unlocker->ready = true;
    Engine::World::Get().RunFrames(2);
    EXPECT_TRUE(AchievementManager::I()->Find("Seen")->IsCompleted);
    // Seen was read as complete and is not reported back. Free has no dependencies, so nothing
    // holds it up.
    EXPECT_EQ((std::vector<std::string>{"Free"}), unlocker->sets);
    // A dependency outside the table is a content fault: logged, the row left incomplete.
    EXPECT_FALSE(AchievementManager::I()->Find("Broken")->IsCompleted);
    // A second Init changes nothing.
    AchievementManager::I()->Init(nullptr, nullptr);
    EXPECT_TRUE(AchievementManager::I()->HasInitialized());
    // The table from the first Init still answers, so the null arguments did not replace it.
    EXPECT_NE(nullptr, AchievementManager::I()->Find("Seen"));
}

// A dependency naming no row is reported once by Init, then simply counts as incomplete: the
// pass goes on to the rows after it, in the readiness pass and in every unlock.
TEST_F(AchievementManagerTest, ADependencyOutsideTheTableIsReportedOnceAndNeverStopsThePass) {
    Start({Row("A"), Row("Broken", true, {"A", "Missing", "Gone"}), Row("Later", true, {"A"})});
    // One error for each missing name, not for each row: Broken lists A, which exists, and two
    // keys that don't.
    EXPECT_EQ(2u, log.Count(Engine::LogType::Error));
    EXPECT_EQ(2u, log.Messages(Engine::LogType::Error).size());
    for (const std::string& m : log.Messages(Engine::LogType::Error))
        EXPECT_EQ("Achievement key not found, it should be a bug", m);
    Engine::World::Get().RunFrames(2);
    EXPECT_NO_THROW(AchievementManager::I()->Unlock("A"));
    // Later stands after Broken in the table and still completes, so an unmet dependency skips its
    // own row and not the rest.
    EXPECT_EQ((std::vector<std::string>{"A", "Later"}), unlocker->sets);
    // Still the two errors from Init: neither the frames nor the unlock logged the missing names
    // again.
    EXPECT_EQ(2u, log.Count(Engine::LogType::Error));
}

// Whatever the back end does, the caller (a flow action, a point, the credits) goes on; each
// newly completed row is announced once.
TEST_F(AchievementManagerTest, ABackEndFaultStaysWithTheBackEndAndNewRowsAreAnnounced) {
    struct Seen {
        std::vector<std::string> keys;
        Engine::Lifetime life;
        const Engine::Lifetime& GetLifetime() const { return life; }
        void On(const AchievementUnlockedEvent& e) { keys.push_back(e.key); }
    } seen;
    Tarn::Utilities::DomainEvents::Register<&Seen::On>(&seen);
    setting = std::make_shared<AchievementSetting>();
    setting->Infos = {Row("A"), Row("B", true, {"A"})};
    unlocker = std::make_shared<RecordingUnlocker>(setting.get());
    unlocker->throws = true;
    // The back end is ready from the start, so Init itself already asks it. The error below is
    // therefore logged without any frame having run.
    EXPECT_NO_THROW(AchievementManager::I()->Init(setting, unlocker));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[Achievement] the back end failed to answer: store offline"));
    EXPECT_NO_THROW(AchievementManager::I()->Unlock("A"));
    AchievementManager::I()->Unlock("A");
    // The first Unlock completes A and with it B, each announced once. The second finds A complete
    // and announces nothing.
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), seen.keys);
    // The listener is a local registered by its address, so it is taken off before the scope ends.
    Tarn::Utilities::DomainEvents::Unregister<&Seen::On>(&seen);
}

// ---- the SDK hooks

struct FakeHook : Tarn::Common::SDK::IThirdPaty {
    bool ok = true;
    int inits = 0;
    // Left null, this hook offers no unlocker and the controller has to ask the next one.
    std::shared_ptr<IAchievementUnlocker> offered;
    std::shared_ptr<IAchievementUnlocker> GetAchievementUnlocker(const AchievementSetting*) override {
        return offered;
    }
    bool Init() override {
        ++inits;
        return ok;
    }
};

TEST(ThirdPartyPluginControllerTest, HooksStartOnceAllOfThemAndTheFirstUnlockerOfferedIsUsed) {
    auto failing = std::make_shared<FakeHook>();
    failing->ok = false;
    auto offering = std::make_shared<FakeHook>();
    AchievementSetting setting;
    offering->offered = std::make_shared<DummyAchievementUnlocker>(&setting);
    Tarn::Common::SDK::ThirdPartyPluginController controller({failing, offering});
    // The first call starts both hooks and reports the failure of one. The second starts none and
    // answers true, so only the first answer tells whether a hook failed.
    EXPECT_FALSE(controller.InitSDKs());
    EXPECT_TRUE(controller.InitSDKs());
    EXPECT_EQ(1, failing->inits);
    EXPECT_EQ(1, offering->inits) << "called also after a hook failed";
    // The failing hook comes first but offers null, so the second hook's unlocker is taken.
    EXPECT_EQ(offering->offered, controller.GetAchievementUnlocker(&setting));

    Tarn::Common::SDK::ThirdPartyPluginController none;
    EXPECT_TRUE(none.InitSDKs());
    // With no hook to ask, the controller falls back to the in-memory unlocker, so callers still
    // get a usable object.
    EXPECT_NE(nullptr, dynamic_cast<DummyAchievementUnlocker*>(none.GetAchievementUnlocker(&setting).get()));
}

// The desktop store's adapter over a service that is down or failing.
TEST(SteamAchievementUnlockerTest, AServiceDownOrFailingAnswersFalse) {
    struct Service : ISteamAchievement {
        bool up = false;
        int requests = 0;
        bool IsInitialized() override { return up; }
        void RequestCurrentStats() override { ++requests; }
        bool GetAchievement(std::string_view, bool& isUnlocked) override {
            isUnlocked = true;
            return true;
        }
        bool ResetAllStatsAndAchievement() override { throw std::runtime_error("offline"); }
        bool UnlockAchievement(std::string_view) override { throw std::runtime_error("offline"); }
    };
    Engine::LogCapture log;
    auto service = std::make_shared<Service>();
    SteamAchievementUnlocker down(service);
    // Starts as true so that the check below can tell a cleared flag from an untouched one.
    bool isTrigger = true;
    EXPECT_FALSE(down.Get("A", isTrigger));
    EXPECT_FALSE(isTrigger);
    EXPECT_FALSE(down.Set("A"));
    service->up = true;
    SteamAchievementUnlocker up(service);
    // Two adapters were built on this service but only one request was made: the one built while
    // the service was down did not ask for the stats.
    EXPECT_EQ(1, service->requests);
    EXPECT_TRUE(up.Get("A", isTrigger) && isTrigger);
    // The service throws here and in Reset; the adapter turns both exceptions into false.
    EXPECT_FALSE(up.Set("A"));
    EXPECT_FALSE(up.Reset());
    EXPECT_EQ((std::vector<std::string>{"Can't connect to steam", "Can't connect to steam"}),
              log.Messages(Engine::LogType::Error));
}

}  // namespace
