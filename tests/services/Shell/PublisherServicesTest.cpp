/*
 * Checks that calls made on the static PublisherHooks reach the publisher's services once
 * PublisherServices::Install has run. Both tests first call a hook while its receiver is absent
 * and expect a log line, then supply the receiver and expect the call to arrive.
 */
#include <gtest/gtest.h>

#include "game/Analytics/PublisherHooks.h"
#include "services/Shell/PublisherLinks.h"
#include "services/Shell/PublisherServices.h"
#include "tests/services/ServicesFixture.h"

using Tarn::Analytics::PublisherAction;
using Tarn::Analytics::PublisherHooks;
using Tarn::Analytics::PublisherMetaKey;

class PublisherServicesTest : public TarnTest::ServicesFixture {};

TEST_F(PublisherServicesTest, TheGamesTrackReachesTheEventTracker) {
    QuayDemo::PublisherServices::Install();
    Engine::LogCapture log;
    // Install has run but the world holds no tracker yet. The event is dropped rather than queued,
    // so the delivered list further down holds only the second one.
    PublisherHooks::Track(PublisherAction::GameCompleted, {{"packageName", "x"}});
    EXPECT_TRUE(log.Contains("[Publisher] no event tracker: action 23 dropped"));

    auto* api = MakeTracker();
    PublisherHooks::Track(PublisherAction::GameCompleted,
                          {{PublisherHooks::MetaKey(PublisherMetaKey::PackageName), "com.quay.tarn"}});
    // An assert, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(Delivered(api), std::vector<std::string>{"Game Completed"});
    EXPECT_EQ(api->Client()->Delivered()[0].properties.at("packageName"), "com.quay.tarn");
    PublisherHooks::ShowRateMe();
    EXPECT_TRUE(log.Contains("[Publisher] no rating prompt manager"));
}

TEST_F(PublisherServicesTest, TheSettingsScreensLinksReachTheLinkService) {
    Engine::LogCapture log;
    PublisherHooks::OpenTerms();
    EXPECT_TRUE(log.Contains("[Publisher] no link service installed: terms"));

    auto links = std::make_shared<QuayDemo::PublisherLinks>();
    links->termsUrl = "https://example.com/terms";
    links->privacyPolicyUrl = "file:///etc/passwd";  // refused by the link check
    QuayDemo::PublisherServices::Install(links);
    PublisherHooks::OpenTerms();
    PublisherHooks::OpenPrivacyPolicy();
    PublisherHooks::RateMe();
    // The exact list shows that the privacy link was not opened although its title was logged, and
    // that the OpenTerms made before Install was not replayed.
    EXPECT_EQ(Engine::Application::openedUrls(), std::vector<std::string>{"https://example.com/terms"});
    EXPECT_TRUE(log.Contains("Terms & Conditions"));
    EXPECT_TRUE(log.Contains("Privacy Policy"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "[Links] refused a link"));
    EXPECT_TRUE(log.Contains("[Publisher] no rating prompt manager"));
}
