/*
 * Drives the demo's trackers with domain events and world time and checks the numbers that come
 * out of the analytics manager. A test may first change the setting; Make() then builds the
 * trackers, which index the counts and from then on answer the raised events. A recording
 * collector sits behind the manager, so the tests see what is left after its once-only rule. Time
 * moves in frames of a quarter second, which is exact in binary, so elapsed seconds can be
 * compared for equality.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "game/Analytics/DataCollecting/DataCollectorBase.h"
#include "game/Analytics/Demo/FlowEndAnalyticsEvent.h"
#include "game/Analytics/Demo/FlowStartAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleEndAnalyticsEvent.h"
#include "game/Analytics/Demo/PuzzleStartAnalyticsEvent.h"
#include "game/Analytics/Demo/TarnDemoAnalytics.h"
#include "game/Analytics/Demo/TarnDemoAnalyticsSetting.h"
#include "game/Analytics/Systems/TarnAnalyticsManager.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"

namespace {

using namespace Tarn::Analytics;
using namespace Tarn::Analytics::Demo;
using Tarn::Utilities::DomainEvents;

// Every number the manager sends, as (action, value).
struct RecordingCollector : DataCollectorBase {
    std::vector<std::pair<std::string, float>> sent;
    void Init() override {}
    // The payload form is accepted and dropped; only the number form is recorded. Both return a
    // completed task, so no send is left pending.
    Engine::Task<void> SendData(const std::string&, const std::string&,
                                const std::vector<std::string>&) override {
        return Engine::Task<void>::CompletedTask();
    }
    Engine::Task<void> SendData(const std::string& actionName, float val) override {
        sent.emplace_back(actionName, val);
        return Engine::Task<void>::CompletedTask();
    }
};

FlowCountEvent Count(std::string name, FlowEventInfo start, FlowEventInfo end) {
    FlowCountEvent e;
    e.raiseEventName = std::move(name);
    e.startFlow = std::move(start);
    e.endFlow = std::move(end);
    return e;
}

void FlowStart(int id) {
    DomainEvents::Raise(FlowStartAnalyticsEvent{std::make_shared<Tarn::GameFlow::GameFlowId>(id), nullptr});
}
void FlowEnd(int id) {
    DomainEvents::Raise(FlowEndAnalyticsEvent{std::make_shared<Tarn::GameFlow::GameFlowId>(id), nullptr});
}

class TarnDemoTrackersTest : public TarnTest::FreshWorld {
protected:
    TarnDemoTrackersTest() {
        Engine::FileSystem::SetPersistentDataPath(folder.Path());
        Tarn::Common::FileBaseDeviceCache::Init({folder.Path(), "Save", true, false});
        TarnAnalyticsManager::I()->Init(nullptr);
        // Added after Init, because Init sets up the list of collectors anew.
        TarnAnalyticsManager::I()->AddCollector(collector);
        setting = std::make_shared<TarnDemoAnalyticsSetting>();
        // The leading number of a marker is the key its time is stored under, so it has to differ
        // between the markers: the end of Flow:Zero is later found under 3.
        setting->flowCountEvents = {
            Count("Flow:Talk", {0, "10102", FlowEventType::Start}, {1, "10102", FlowEventType::End}),
            Count("Flow:Zero", {2, "010102", FlowEventType::Start}, {3, "10201", FlowEventType::End}),
        };
        PuzzleCountEvent lock;
        lock.raiseEventName = "Puzzle:Lock";
        lock.targetPuzzle = "Puzzle/Ch1/Lock";
        setting->puzzleCountEvents = {lock};
    }
    // Not called by the fixture, so that a test can still change the setting before the counts are
    // indexed.
    void Make() { demo = std::make_unique<TarnDemoAnalytics>(setting, &quit); }
    void Wait(float seconds) { world().RunFor(seconds, 0.25f); }

    TarnTest::TempFolder folder;
    std::shared_ptr<RecordingCollector> collector = std::make_shared<RecordingCollector>();
    std::shared_ptr<TarnDemoAnalyticsSetting> setting;
    // Declared before demo, which is given its address: members are destroyed in reverse order, so
    // the list outlives the trackers.
    Engine::ListenerList<> quit;
    std::unique_ptr<TarnDemoAnalytics> demo;
    Engine::LogCapture log;
};

using Sent = std::vector<std::pair<std::string, float>>;

TEST_F(TarnDemoTrackersTest, AFlowCountMeasuresFromTheLatestStartToTheFirstEnd) {
    Make();
    FlowStart(10102);
    Wait(1);
    FlowStart(10102);  // the node scanned again: the later time counts
    Wait(2);
    FlowEnd(10102);
    FlowEnd(10102);  // its end is stored: nothing more
    // Started at 0 and again at 1, ended at 3: the count is 3 - 1 = 2 seconds.
    EXPECT_EQ((Sent{{"Flow:Talk", 2.0f}}), collector->sent);
    // A marker written with a leading zero is indexed but never matches: its end comes without
    // a start, is warned about and stored, and sends nothing.
    EXPECT_TRUE(setting->startCountFlows.contains(10102));
    FlowEnd(10201);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "沒有跑到正確流程順序，導致無法紀錄custom event"));
    // Key 3 is the end marker of Flow:Zero: its time is kept even though no start was there to
    // measure from.
    EXPECT_NE(nullptr, demo->FlowEvents().Times().Dict().Find(3));
    EXPECT_EQ(1u, collector->sent.size());
}

TEST_F(TarnDemoTrackersTest, AMarkerThatIsNoNumberIsLoggedAndOnlyItsCountSkipped) {
    // Put in front of the good counts, so that giving up at the bad one would leave both sets
    // empty.
    setting->flowCountEvents.insert(
        setting->flowCountEvents.begin(),
        Count("Flow:Bad", {0, "1o1o2", FlowEventType::Start}, {1, "10102", FlowEventType::End}));
    Make();
    EXPECT_TRUE(log.Contains(
        Engine::LogType::Error,
        "[TarnDemoAnalytics] flowId '1o1o2' of 'Flow:Bad' is not a decimal integer; the count is skipped"));
    // "10102" and "010102" are the same number, so the two good counts share one entry in the set
    // of starts.
    EXPECT_EQ((std::set<int32_t>{10102}), setting->startCountFlows);
    EXPECT_EQ((std::set<int32_t>{10102, 10201}), setting->endCountFlows);
}

TEST_F(TarnDemoTrackersTest, APuzzleCountRunsFromItsFirstStart) {
    Make();
    // An end without a start is logged but does not use up the count: the proper end further down
    // still sends its value.
    DomainEvents::Raise(PuzzleEndAnalyticsEvent{"Puzzle/Ch1/Lock"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "沒存到start卻有end，不知道怎玩的"));
    DomainEvents::Raise(PuzzleStartAnalyticsEvent{"Puzzle/Ch1/Lock"});
    Wait(1);
    DomainEvents::Raise(PuzzleStartAnalyticsEvent{"Puzzle/Ch1/Lock"});   // restarted
    DomainEvents::Raise(PuzzleStartAnalyticsEvent{"Puzzle/Ch1/Other"});  // not counted
    Wait(1.5f);
    DomainEvents::Raise(PuzzleEndAnalyticsEvent{"Puzzle/Ch1/Lock"});
    DomainEvents::Raise(PuzzleEndAnalyticsEvent{"Puzzle/Ch1/Lock"});  // once only
    // Started at 0, restarted at 1, ended at 2.5: the value is 2.5 because the first start is
    // kept, where a flow count would take the later one.
    EXPECT_EQ((Sent{{"Puzzle:Lock", 2.5f}}), collector->sent);
    // One time is stored, for the counted puzzle; Puzzle/Ch1/Other leaves no entry.
    EXPECT_EQ(1u, demo->PuzzleEvents().Times().Dict().size());
}

TEST_F(TarnDemoTrackersTest, TheQuitReportsPlayTimeTheLastNodeAndWhereThePlayerWas) {
    Make();
    Wait(1);
    quit.Invoke();  // no node completed yet, nowhere to be
    EXPECT_EQ((Sent{{"Exit:Playtime", 1.0f}}), collector->sent);
    FlowEnd(10301);
    // Cleared so that the list below holds only what the two SendExit calls add.
    collector->sent.clear();
    demo->ExitEvents().SendExit("Puzzle/Ch1/Safe/Dial");
    demo->ExitEvents().SendExit("Puzzle/Ch1/Safe/Dial");
    // Of two equal calls Exit:Flow goes out once and the place both times. The slashes of the
    // place become underscores in the event name, and the value of the place is 0.
    EXPECT_EQ((Sent{{"Exit:Flow", 10301.0f},
                    {"Exit:Event:Puzzle_Ch1_Safe_Dial", 0.0f},
                    {"Exit:Event:Puzzle_Ch1_Safe_Dial", 0.0f}}),
              collector->sent);
    // Written at once: no frame follows a quit.
    const std::string record =
        Tarn::Common::FileBaseDeviceCache::Current().GetString(TarnAnalyticsManager::kRecordKey).value_or("");
    EXPECT_NE(std::string::npos, record.find("Exit:Flow")) << record;
}

TEST_F(TarnDemoTrackersTest, ResetDeletesOnlyTheStoredTimes) {
    Make();
    FlowStart(10102);
    DomainEvents::Raise(PuzzleStartAnalyticsEvent{"Puzzle/Ch1/Lock"});
    // One frame, so that the start times are written and there is something for Reset to delete;
    // it also adds a quarter second to the running count.
    world().Tick(0.25f);
    auto& store = Tarn::Common::FileBaseDeviceCache::Current();
    ASSERT_TRUE(store.HasKey(TarnDemoFlowEvents::k_flowDictKey));
    demo->Reset();
    // Checked without another frame: Reset deletes the keys at once.
    EXPECT_FALSE(store.HasKey(TarnDemoFlowEvents::k_flowDictKey));
    EXPECT_FALSE(store.HasKey(TarnDemoPuzzleEvents::k_puzzleDictKey));
    Wait(1);
    FlowEnd(10102);
    // The flow started before the frame of 0.25 and ended after one more second, so 0.25 + 1 =
    // 1.25. Reset touched neither the start nor the clock.
    EXPECT_EQ((Sent{{"Flow:Talk", 1.25f}}), collector->sent) << "the start time in memory still counts";
}

}  // namespace
