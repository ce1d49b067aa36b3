/*
 * Runs the event tracker inside a simulated app and checks what its client delivers, what waits in
 * the offline queue and what is written to the preferences. Preferences link one simulated process
 * to the next: the queue and the app version sit under their own keys, and a tracker made after
 * Restart reads them back. Some work is put off by a frame, so expectations depend on where Tick
 * stands among the calls.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "services/Analytics/EventTrackerAPI.h"
#include "services/Shell/AppLifecycleHook.h"
#include "tests/services/ServicesFixture.h"

using namespace QuayDemo::Analytics;
using Engine::PlayerPrefs;

namespace {

class EventTrackerAPITest : public TarnTest::ServicesFixture {
protected:
    // Undoes both layers of the stored value, Base64 outside and the queue's binary form inside,
    // and returns the names oldest first. Deserialize throws on damaged bytes, so an unreadable
    // value can't pass for an empty queue.
    std::vector<std::string> StoredQueue() {
        OfflineTrackerEventQueue queue;
        queue.Deserialize(Engine::Base64::Decode(PlayerPrefs::GetString(EventTrackerAPI::kOfflineQueueKey)));
        std::vector<std::string> names;
        for (const auto& e : queue.Events()) names.push_back(e.ActionKey);
        return names;
    }
};

}  // namespace

TEST_F(EventTrackerAPITest, OfflineEventsAreStoredAtFocusLossAndSentFirstByTheNextProcess) {
    auto* api = MakeTracker();
    QuayDemo::AppLifecycleHook::Ensure();
    SetOnline(false);
    api->Track(Actions::GameStarted);
    api->Track(Actions::GameCompleted, Json{{"packageName", "com.quay.tarn"}});
    api->Track(Actions::InGameReviewClicked);
    EXPECT_FALSE(PlayerPrefs::HasKey(EventTrackerAPI::kOfflineQueueKey));  // stored only at focus loss
    world().SendApplicationFocus(false);
    // The test tracked three events; the fourth comes from the focus loss itself. It is in the
    // stored text, so the queue has to be written after that event has joined it.
    EXPECT_EQ(StoredQueue(), (std::vector<std::string>{"Game Started", "Game Completed",
                                                       "InGame Review Clicked", "Application Backgrounded"}));
    EXPECT_TRUE(Delivered(api).empty());

    // Stands for a new process, so the old tracker pointer must not be used past this point. The
    // deliveries below rely on the fresh start being online.
    Restart();
    api = MakeTracker();
    api->Track(Actions::GameOnboarding);
    EXPECT_EQ(Delivered(api),
              (std::vector<std::string>{"Game Started", "Game Completed", "InGame Review Clicked",
                                        "Application Backgrounded", "Game Onboarding"}));
    // The stored events keep the properties of the moment they were tracked.
    EXPECT_EQ(api->Client()->Delivered()[1].properties.at("packageName"), "com.quay.tarn");
    EXPECT_FALSE(PlayerPrefs::HasKey(EventTrackerAPI::kOfflineQueueKey));
}

TEST_F(EventTrackerAPITest, QuittingStoresTheQueueToo) {
    auto* api = MakeTracker();
    QuayDemo::AppLifecycleHook::Ensure();
    SetOnline(false);
    api->Track(Actions::GameStarted);
    world().Shutdown();
    Restart();
    // Read before a new tracker exists, because a new tracker's first use removes the key, as the
    // test above shows.
    EXPECT_EQ(StoredQueue(), (std::vector<std::string>{"Game Started", "Application Closed"}));
}

TEST_F(EventTrackerAPITest, ScreenEventsAreNeverQueued) {
    auto* api = MakeTracker();
    SetOnline(false);
    api->Screen(Actions::GameOnboarding);
    EXPECT_EQ(Delivered(api), std::vector<std::string>{"Game Onboarding"});
    EXPECT_EQ(api->Client()->Delivered()[0].type, "screen");
    EXPECT_TRUE(api->OfflineQueue().Empty());
}

TEST_F(EventTrackerAPITest, MetadataFirstValueWinsAndTheCallersPropertyWinsOverIt) {
    auto* api = MakeTracker();
    api->SetGlobalMetaData(MetaDataKeyNames::GameName, "Tarn");
    api->SetGlobalMetaData(MetaDataKeyNames::GameName, "Other");
    api->SetGlobalMetaData(MetaDataKeyNames::GameId, "com.quay.tarn");
    // Both sources hold gameId: the metadata has com.quay.tarn, the caller has mine, and mine is
    // delivered. gameName comes from the metadata, where the later value Other was ignored.
    api->Track(Actions::GameStarted, Json{{"gameId", "mine"}, {"level", 2}});
    const Json& p = api->Client()->Delivered().back().properties;
    EXPECT_EQ(p.at("gameName"), "Tarn");
    EXPECT_EQ(p.at("gameId"), "mine");
    EXPECT_TRUE(p.at("timestamp").is_string());
    std::vector<std::string> order;
    for (auto it = p.begin(); it != p.end(); ++it) order.push_back(it.key());
    // Caller properties come first in the caller's order, then metadata keys not yet present, then
    // the timestamp. Sorted keys would put gameName before level, so Json has to keep insertion
    // order.
    EXPECT_EQ(order, (std::vector<std::string>{"gameId", "level", "gameName", "timestamp"}));
}

TEST_F(EventTrackerAPITest, EveryEventCarriesTheContextAndGoesToTheLocalDeliveryFileOnly) {
    auto* api = MakeTracker();
    api->Track(Actions::GameStarted);
    const auto& e = api->Client()->Delivered().back();
    EXPECT_EQ(e.context.at("app").at("namespace"), "com.quay.tarn");
    EXPECT_EQ(e.context.at("app").at("version"), "1.0");
    EXPECT_EQ(e.context.at("device").at("id"), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(e.context.at("device").at("type"), "android");
    EXPECT_TRUE(e.context.contains("os"));
    EXPECT_EQ(e.context.at("screen").at("width"), Engine::Screen::width());
    EXPECT_TRUE(e.context.contains("locale"));
    EXPECT_EQ(e.context.at("timezone"), Engine::DeviceInfo::timeZoneStandardName());

    std::ifstream in(temp.Path() / Engine::Sdk::AnalyticsClient::kDeliveryFile);
    std::string line, all;
    std::getline(in, line);
    EXPECT_EQ(Json::parse(line).at("name"), "Game Started");
    all = line;
    while (std::getline(in, line)) all += line;
    EXPECT_EQ(all.find("secret-write-key"), std::string::npos);
}

TEST_F(EventTrackerAPITest, InstallSameVersionAndUpdateFromTheStoredVersion) {
    auto* api = MakeTracker();
    EventTrackerAPI::CheckForApplicationUpdate();
    EXPECT_TRUE(Delivered(api).empty());  // one frame later
    world().Tick();
    ASSERT_EQ(Delivered(api), std::vector<std::string>{"Application Installed"});
    EXPECT_EQ(api->Client()->Delivered()[0].properties.at("version"), "1.0");
    EXPECT_EQ(PlayerPrefs::GetString(EventTrackerAPI::kAppVersionKey), "1.0");

    EventTrackerAPI::CheckForApplicationUpdate();
    world().RunFrames(3);
    EXPECT_EQ(Delivered(api).size(), 1u);

    // The version key must outlive the restart, so that the next check finds 1.0 stored against
    // 1.1 running and reports an update rather than an install.
    PlayerPrefs::Save();
    Restart("1.1");
    api = MakeTracker();
    EventTrackerAPI::CheckForApplicationUpdate();
    world().RunFrames(2);
    ASSERT_EQ(Delivered(api), std::vector<std::string>{"Application Updated"});
    EXPECT_FALSE(api->Client()->Delivered()[0].properties.contains("version"));
    EXPECT_EQ(api->Client()->Delivered()[0].properties.at("gameName"), "Tarn");
    EXPECT_EQ(PlayerPrefs::GetString(EventTrackerAPI::kAppVersionKey), "1.1");
}

TEST_F(EventTrackerAPITest, ACorruptStoredQueueIsLoggedAndDropped) {
    // Each text fails at a different depth: the first isn't Base64, the second decodes to three
    // bytes where the count needs four, and the third announces one event whose length runs far
    // past the bytes left.
    const std::string texts[] = {"not base64!", Engine::Base64::Encode(std::string("\x01\x00\x00", 3)),
                                 Engine::Base64::Encode(std::string("\x01\x00\x00\x00\xff\x00\x00\x00a", 9))};
    for (const auto& text : texts) {
        Restart();
        PlayerPrefs::SetString(EventTrackerAPI::kOfflineQueueKey, text);
        // The capture has to exist before the tracker, which loads and rejects the stored text
        // while it is being made.
        Engine::LogCapture log;
        auto* api = MakeTracker();
        EXPECT_TRUE(
            log.Contains(Engine::LogType::Error, "[Offline] Couldn't deserialize offline queue: " + text));
        EXPECT_EQ(log.Count(Engine::LogType::Error), 2u) << text;
        EXPECT_TRUE(api->OfflineQueue().Empty());
    }
}

TEST_F(EventTrackerAPITest, WithAnalyticsOffCallsAreLoggedAndNothingIsSent) {
    Engine::LogCapture log;
    auto* api = MakeTracker(false);
    EXPECT_EQ(api->Client(), nullptr);
    api->Track(Actions::GameStarted);
    api->Screen(Actions::GameOnboarding);
    api->Group("g");
    // The Track message holds the action's identifier, GameStarted, while the Screen message holds
    // its display name with a space.
    EXPECT_TRUE(log.Contains("Analytics is disabled, Track not fired: GameStarted"));
    EXPECT_TRUE(log.Contains("Analytics is disabled, Screen not fired: Game Onboarding"));
    EXPECT_FALSE(log.Contains("secret-write-key"));
}

TEST_F(EventTrackerAPITest, OneInstanceAndDelayedTracksOneFrameLater) {
    auto* api = MakeTracker();
    // A Ref turns false once its object is destroyed, which shows that the duplicate was removed
    // while the first instance stayed.
    Engine::Ref<EventTrackerAPI> second(world().CreateGameObject("Second")->AddComponent<EventTrackerAPI>());
    world().Tick();
    EXPECT_EQ(EventTrackerAPI::Instance(), api);
    EXPECT_FALSE(second);
    api->TrackDelayed(Actions::GameStarted);
    EXPECT_TRUE(Delivered(api).empty());
    world().Tick();
    EXPECT_EQ(Delivered(api), std::vector<std::string>{"Game Started"});
}
