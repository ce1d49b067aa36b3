#include <gtest/gtest.h>

#include "game/Analytics/PublisherHooks.h"
#include "services/Shell/PublisherServices.h"
#include "tests/services/ServicesFixture.h"

using Tarn::Analytics::PublisherAction;
using Tarn::Analytics::PublisherHooks;
using Tarn::Analytics::PublisherMetaKey;

class PublisherServicesTest : public TarnTest::ServicesFixture {};

TEST_F(PublisherServicesTest, TheGamesTrackReachesTheEventTracker) {
    QuayDemo::PublisherServices::Install();
    Engine::LogCapture log;
    PublisherHooks::Track(PublisherAction::GameCompleted, {{"packageName", "x"}});
    EXPECT_TRUE(log.Contains("[Publisher] no event tracker: action 23 dropped"));

    auto* api = MakeTracker();
    PublisherHooks::Track(PublisherAction::GameCompleted,
                          {{PublisherHooks::MetaKey(PublisherMetaKey::PackageName), "com.quay.tarn"}});
    ASSERT_EQ(Delivered(api), std::vector<std::string>{"Game Completed"});
    EXPECT_EQ(api->Client()->Delivered()[0].properties.at("packageName"), "com.quay.tarn");
    PublisherHooks::ShowRateMe();
    EXPECT_TRUE(log.Contains("[Publisher] no rating prompt manager"));
}
