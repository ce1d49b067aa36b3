#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/app/DeviceInfo.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/sdk/GameAnalyticsSdk.h"
#include "game/Analytics/DataCollecting/DummyCollector.h"
#include "game/Analytics/DataCollecting/GSheetDataCollector.h"
#include "game/Analytics/DataCollecting/GameAnalyticCollector.h"
#include "game/Analytics/Systems/IAnalyticData.h"
#include "game/Analytics/Systems/TarnAnalyticsManager.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Common/DeviceCacher/FileBaseDeviceCache.h"
#include "tests/FreshWorld.h"
#include "tests/TempFolder.h"
#include "tests/loopback/LoopbackServer.h"

namespace {

using namespace Tarn::Analytics;
using Engine::Sdk::GameAnalyticsSdk::DesignEvents;
using Tarn::Common::EnvironmentActiveType;

// Hands its text on unchanged, so a test decides exactly which string a collector receives, be it
// a number or an object.
struct Payload : IAnalyticData {
    std::string text;
    explicit Payload(std::string t) : text(std::move(t)) {}
    std::string GetDataJson() const override { return text; }
};

// A Develop build whose collector switches are as given.
std::shared_ptr<Tarn::Common::BuildSetting> Build(bool logCollector, bool sdkCollector) {
    auto build = std::make_shared<Tarn::Common::BuildSetting>();
    build->Config = std::make_shared<Tarn::Common::BuildEnvironmentConfig>();
    Tarn::Common::BuildEnvironmentGroup group;
    // The SDK switch is listed before the log switch, yet the log collector is expected first: the
    // order is the manager's own and does not follow this list.
    group.Infos = {{EnvironmentActiveType::GameAnalyticCollector, sdkCollector},
                   {EnvironmentActiveType::DummyCollector, logCollector}};
    build->Config->Groups.push_back(group);
    return build;
}

class TarnAnalyticsManagerTest : public TarnTest::FreshWorld {
protected:
    TarnAnalyticsManagerTest() {
        Engine::FileSystem::SetPersistentDataPath(folder.Path());
        Tarn::Common::FileBaseDeviceCache::Init({folder.Path(), "Save", true, false});
    }
    TarnAnalyticsManager& Manager(bool logCollector, bool sdkCollector) {
        TarnAnalyticsManager* manager = TarnAnalyticsManager::I();
        // The build setting is a temporary that dies at the end of this statement, so the pointer
        // is good only during the call.
        manager->Init(Build(logCollector, sdkCollector).get());
        return *manager;
    }
    std::vector<std::string> AnalyticsLines() const {
        // Filtering by prefix lets the tests compare whole lists of lines, whatever else is
        // logged.
        std::vector<std::string> lines;
        for (const std::string& m : log.Messages(Engine::LogType::Log))
            if (m.starts_with("[Analytics]")) lines.push_back(m);
        return lines;
    }
    TarnTest::TempFolder folder;
    Engine::LogCapture log;
};

TEST_F(TarnAnalyticsManagerTest, TheSwitchesChooseTheCollectorsLogFirst) {
    TarnAnalyticsManager& both = Manager(true, true);
    ASSERT_EQ(2u, both.ActiveCollectors().size());
    EXPECT_NE(nullptr, dynamic_cast<DummyCollector*>(both.ActiveCollectors()[0].get()));
    EXPECT_NE(nullptr, dynamic_cast<GameAnalyticCollector*>(both.ActiveCollectors()[1].get()));
    // The last argument marks the name as once-only. One send reaches both collectors: one log
    // line and one design event.
    both.Send("Puzzle:Lock", 1.5f, true);
    EXPECT_EQ(std::vector<std::string>{"[Analytics] actionName : Puzzle:Lock values : 1.5"},
              AnalyticsLines());
    ASSERT_EQ(1u, DesignEvents().size());
    EXPECT_EQ("Puzzle:Lock", DesignEvents()[0].eventId);

    // Neither on: nothing goes out, but the once-only name is used up.
    TarnAnalyticsManager& none = Manager(false, false);
    EXPECT_TRUE(none.ActiveCollectors().empty());
    none.Send("Exit:Playtime", 3, true);
    Manager(true, false).Send("Exit:Playtime", 3, true);
    // The one line is still Puzzle:Lock from above. Exit:Playtime was recorded while no collector
    // was active, so the later send is dropped although the log collector is on again.
    EXPECT_EQ(1u, AnalyticsLines().size());
}

TEST_F(TarnAnalyticsManagerTest, OnceOnlyNamesAreSentOnceAlsoAfterARestartAndOthersEveryTime) {
    TarnAnalyticsManager& manager = Manager(true, false);
    manager.Send("Exit:Flow", 10301, true);
    manager.Send("Exit:Flow", 10301, true);
    manager.Send("Exit:Event:Panorama_Ch1_Study", 0, false);
    manager.Send("Exit:Event:Panorama_Ch1_Study", 0, false);
    // The payload form takes no flag and is once-only by itself. The action name alone decides,
    // not the title, so B is dropped although only A went out.
    manager.Send("Flow", "A", Payload("1"));
    manager.Send("Flow", "B", Payload("2"));  // the name is used up
    EXPECT_EQ((std::vector<std::string>{"[Analytics] actionName : Exit:Flow values : 10301",
                                        "[Analytics] actionName : Exit:Event:Panorama_Ch1_Study values : 0",
                                        "[Analytics] actionName : Exit:Event:Panorama_Ch1_Study values : 0",
                                        "[Analytics] actionName : Flow title : A values : 1"}),
              AnalyticsLines());
    // The record of used names is a stored dictionary, written in the frame's check; this tick
    // comes before the world is reset so that the names are in the file.
    world().Tick();

    // The next launch reads the record back.
    Engine::World::Get().Reset();
    Tarn::Common::FileBaseDeviceCache::Init({folder.Path(), "Save", true, false});
    log.Clear();
    Manager(true, false).Send("Exit:Flow", 10301, true);
    EXPECT_TRUE(AnalyticsLines().empty());
    // The record maps each name to itself. The search includes the space after the colon, so it
    // depends on the record being written as indented JSON.
    EXPECT_NE(std::string::npos, Tarn::Common::FileBaseDeviceCache::Current()
                                     .GetString(TarnAnalyticsManager::kRecordKey)
                                     .value_or("")
                                     .find("\"Exit:Flow\": \"Exit:Flow\""));
}

TEST_F(TarnAnalyticsManagerTest, APayloadBecomesADesignEventOnlyWhenItIsANumber) {
    TarnAnalyticsManager& manager = Manager(false, true);
    // The text "12.5" becomes the event's value and action and title are joined to Flow:A. The
    // object in the next send is no number and yields no event.
    manager.Send("Flow", "A", Payload("12.5"));
    manager.Send("Setting", "B", Payload("{\"volume\": 1}"));
    ASSERT_EQ(1u, DesignEvents().size());
    EXPECT_EQ("Flow:A", DesignEvents()[0].eventId);
    EXPECT_EQ(12.5f, DesignEvents()[0].value);
    // Called directly, past the manager. The task is dropped and no frame runs, so the warning has
    // to be logged within the call itself.
    GameAnalyticCollector().SendData("Player", "C", {"1", "2"}).Forget();
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "more than 1 param is not support in GA"));
    // The stand-in keeps what it sent in the data folder, one line an event.
    std::ifstream in(folder.Path() / Engine::Sdk::GameAnalyticsSdk::kEventsFile);
    std::string first;
    // Only the first line is read and compared as text, so the order of the members counts as
    // well.
    std::getline(in, first);
    EXPECT_EQ(R"({"category":"design","eventId":"Flow:A","value":12.5})", first);
}

// The spreadsheet form against a real web server on this machine.
class GSheetTest : public TarnTest::FreshWorld {
protected:
    // Frames until the post has been answered (or a few seconds have passed).
    void RunUntil(const Engine::Task<void>& task) {
        // The answer arrives in real time, not in world time: each turn ticks one frame and sleeps
        // briefly, and the deadline keeps a lost answer from hanging the test.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            world().Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(task.IsCompleted());
    }
    std::shared_ptr<GSheetCollectorSetting> Setting() {
        auto setting = std::make_shared<GSheetCollectorSetting>();
        setting->Host = server.Url("");
        setting->SpreadsheetId = kSheet;
        setting->DeploymentId = kDeployment;
        return setting;
    }
    // Long runs of one letter, so that searching the log for an id cannot hit ordinary text by
    // chance.
    const std::string kSheet = std::string(44, 's');
    const std::string kDeployment = std::string(72, 'd');
    TarnTest::LoopbackServer server;
    Engine::LogCapture log;
};

TEST_F(GSheetTest, RowsArePostedAsTheFormAndFailuresLoggedWithoutTheIds) {
    const std::string path = "/macros/s/" + kDeployment + "/exec";
    // Atomic because the test changes it while the server may be reading it. The reply handler
    // holds a reference, so one handler serves both the 200 and the 500 answers.
    std::atomic<int> status{200};
    server.On("POST", path,
              [&](const TarnTest::LoopbackRequest&) { return TarnTest::LoopbackReply::Of(status, "ok"); });
    Engine::DeviceInfo::SetDeviceName("Test Phone");
    GSheetDataCollector collector(Setting());
    // Each post is awaited before the next is sent, which fixes the order of the received
    // requests.
    RunUntil(collector.SendData("Puzzles", "Lock", {"1", "2", "3", "4"}));
    RunUntil(collector.SendData("Exit:Flow", 10301.0f));
    const auto received = server.Received();
    ASSERT_EQ(2u, received.size());
    auto field = [](const TarnTest::LoopbackRequest& r, const std::string& name) {
        auto it = r.params.find(name);
        return it == r.params.end() ? std::string("<none>") : it->second;
    };
    EXPECT_EQ(path, received[0].path);
    EXPECT_EQ(kSheet, field(received[0], "id"));
    EXPECT_EQ("Puzzles", field(received[0], "name"));
    // The device name takes p1, the title p2 and the values p3 to p5, so the fourth value "4"
    // would have been p6 and is left out. The number form fills the same columns: sheet
    // CustomEvents, action name in p2, value in p3.
    EXPECT_EQ("Test Phone", field(received[0], "p1"));
    EXPECT_EQ("Lock", field(received[0], "p2"));
    EXPECT_EQ("3", field(received[0], "p5"));
    EXPECT_EQ("<none>", field(received[0], "p6")) << "three values at most";
    EXPECT_EQ("CustomEvents", field(received[1], "name"));
    EXPECT_EQ("Exit:Flow", field(received[1], "p2"));
    EXPECT_EQ("10301", field(received[1], "p3"));
    EXPECT_EQ("<none>", field(received[1], "p4"));

    // A refused post and an unreachable host: an error line each, naming neither id.
    status = 500;
    RunUntil(collector.SendData("Exit:Flow", 1.0f));
    auto unreachable = Setting();
    unreachable->Host = "http://127.0.0.1:" + std::to_string(TarnTest::LoopbackServer::UnusedPort());
    // The temporary collector lives until the end of the full statement, so it outlasts the wait
    // for its task.
    RunUntil(GSheetDataCollector(unreachable).SendData("Exit:Flow", 1.0f));
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(2u, errors.size());
    EXPECT_EQ("[GSheet] post failed: HTTP 500", errors[0]);
    // Goes over entries of every log type, not only the errors, since an id must not show up in a
    // plain or warning line either.
    for (const auto& entry : log.Entries()) {
        EXPECT_EQ(std::string::npos, entry.message.find(kSheet)) << entry.message;
        EXPECT_EQ(std::string::npos, entry.message.find(kDeployment)) << entry.message;
    }
}

}  // namespace
