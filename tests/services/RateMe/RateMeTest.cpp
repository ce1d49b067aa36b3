/*
 * Opens the rating dialog through its manager, clicks its buttons and checks the analytics events,
 * the opened links and whether the dialog closes. The tracker's delivered list is the record that
 * most checks read, turned into short strings by Steps. The store is simulated, and its request
 * and launch outcomes are set before the click that uses them. Restart ends the simulated process,
 * so a new tracker and manager are needed after it. A separate test covers which links may be
 * opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/assets/Prefab.h"
#include "engine/sdk/ReviewManager.h"
#include "services/RateMe/RateMeManager.h"
#include "services/RateMe/RateMeView.h"
#include "services/Shell/Links.h"
#include "tests/services/ServicesFixture.h"

using namespace Marquee::RateMeExperience;
using Engine::Sdk::ReviewErrorCode;
using Engine::Sdk::ReviewManager;
using QuayDemo::Analytics::EventTrackerAPI;

namespace {

const char* kDialog = R"({"name": "RateMeDialog",
  "components": [{"$type": "RateMeView",
    "_leaveRatingButton": {"$object": "Leave", "$component": "Button"},
    "_contactUsButton": {"$object": "Contact", "$component": "Button"},
    "_closeButton": {"$object": "Close", "$component": "Button"},
    "_root": {"$object": ""}, "_contactUsUrl": "https://example.com/tarn/help"}],
  "children": [{"name": "Leave", "components": [{"$type": "Button"}]},
               {"name": "Contact", "components": [{"$type": "Button"}]},
               {"name": "Close", "components": [{"$type": "Button"}]}]})";

class RateMeTest : public TarnTest::ServicesFixture {
protected:
    RateMeTest() { api = MakeTracker(); }

    // The settings and the prefab are assigned before EndBuild, so the manager has them when it is
    // enabled. The default of 0 minutes turns the timed prompt off and leaves opening the dialog
    // to the test.
    RateMeManager* MakeManager(float minutes = 0) {
        auto settings = std::make_shared<Internal::RateMeSettings>();
        settings->ShowRateMeAfterMinutes = minutes;
        world().BeginBuild();
        auto* go = world().CreateGameObject("RateMeManager");
        auto* manager = go->AddComponent<RateMeManager>();
        manager->_rateMeSettings = settings;
        manager->_rateMeViewPrefab = std::make_shared<Engine::Prefab>(
            std::make_shared<const Engine::Json>(Engine::Json::parse(kDialog)), "test");
        world().EndBuild({go});
        return manager;
    }
    // Uses the live manager if there is one, so repeated calls in a test go to the same instance.
    // The result is null if no dialog is open afterwards.
    RateMeView* Show() {
        auto* manager = RateMeManager::Instance() ? RateMeManager::Instance() : MakeManager();
        manager->ShowPopup();
        return manager->OpenView().get();
    }
    // Finds the child by name and calls its click listeners directly, without going through
    // pointer input.
    static void Click(RateMeView* view, const char* button) {
        view->gameObject()
            ->transform()
            ->Find(button)
            ->gameObject()
            ->GetComponent<Engine::Button>()
            ->onClick()
            .Invoke();
    }
    // "action|buttonText|screenName" of each delivered event, and the property order of the last.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& e : api->Client()->Delivered())
            out.push_back(e.name + "|" + e.properties.value("buttonText", "-") + "|" +
                          e.properties.value("screenName", "-"));
        return out;
    }

    EventTrackerAPI* api = nullptr;
};

}  // namespace

TEST_F(RateMeTest, LeavingARatingReportsEachStepAndTheReturnClosesWithASubmission) {
    // Held in a Ref, which turns false when the dialog is destroyed; a plain pointer couldn't show
    // that.
    Engine::Ref<RateMeView> view(Show());
    ASSERT_TRUE(view);
    Click(view.get(), "Leave");
    world().RunFrames(4);  // the store's request and launch
    EXPECT_TRUE(view->HasViewedNativeRateMeModal());
    // Coming back to the app after the store's own dialog was shown counts as a submission and
    // closes this one.
    world().SendApplicationFocus(true);
    world().Tick();
    EXPECT_FALSE(view);
    // Two events share the name "InGame Review Viewed"; the screen name tells this dialog from the
    // store's.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"InGame Review Viewed|-|Custom Load Screen",
                                                 "InGame Review Clicked|Leave Rating|Custom Load Screen",
                                                 "InGame Review Viewed|Leave Rating|Native Load Screen",
                                                 "InGame Review Submitted|-|Custom Load Screen"}));
    // Index 1 is the click, the one event here that comes straight from a button. The source,
    // button and screen come first in the order, and the tracker adds the timestamp last.
    const auto& p = api->Client()->Delivered()[1].properties;
    std::vector<std::string> order;
    for (auto it = p.begin(); it != p.end(); ++it) order.push_back(it.key());
    EXPECT_EQ(order, (std::vector<std::string>{"eventSource", "buttonText", "screenName", "timestamp"}));
    EXPECT_EQ(p.at("eventSource"), "mq_tarn");
    EXPECT_EQ(ReviewManager::Launches(), 1);
}

TEST_F(RateMeTest, ContactUsAndCloseEachReportTheirButtonAndClose) {
    struct Case {
        const char* button;
        std::string step;
        std::vector<std::string> opened;
    } cases[] = {
        {"Contact", "InGame Review Clicked|Contact Us|Custom Load Screen", {"https://example.com/tarn/help"}},
        {"Close", "InGame Review Clicked|Close|Custom Load Screen", {}},
    };
    for (const auto& c : cases) {
        // Each round needs its own process: the Close round expects an empty list of opened links
        // although the Contact round opened one.
        Restart();
        api = MakeTracker();
        Engine::Ref<RateMeView> view(Show());
        Click(view.get(), c.button);
        world().Tick();
        EXPECT_FALSE(view) << c.button;
        EXPECT_EQ(Steps(), (std::vector<std::string>{"InGame Review Viewed|-|Custom Load Screen", c.step}));
        EXPECT_EQ(Engine::Application::openedUrls(), c.opened);
    }
}

// The first row fails at the request, the second gets through the request and fails at the launch.
// Both must log the error and close the dialog without the store's "Viewed" event, which leaves
// two events.
TEST_F(RateMeTest, StoreErrorsAndAReturnBeforeTheStoreCloseWithoutAReport) {
    struct Case {
        ReviewErrorCode request, launch;
        const char* logged;
    } cases[] = {
        {ReviewErrorCode::PlayStoreNotFound, ReviewErrorCode::NoError, "PlayStoreNotFound"},
        {ReviewErrorCode::NoError, ReviewErrorCode::ErrorLaunchingFlow, "ErrorLaunchingFlow"},
    };
    for (const auto& c : cases) {
        Restart();
        api = MakeTracker();
        // Set after the restart and before the click, so that this round's outcomes are in place
        // when the store is asked.
        ReviewManager::SetRequestOutcome(c.request);
        ReviewManager::SetLaunchOutcome(c.launch);
        Engine::LogCapture log;
        Engine::Ref<RateMeView> view(Show());
        Click(view.get(), "Leave");
        world().RunFrames(4);
        EXPECT_FALSE(view) << c.logged;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, c.logged));
        EXPECT_EQ(Steps().size(), 2u) << c.logged;  // viewed, clicked
    }

    Restart();
    api = MakeTracker();
    Engine::Ref<RateMeView> view(Show());
    // The app resumes before a button was clicked. The dialog closes here too, but no submission
    // is reported because the store's dialog was never shown.
    world().SendApplicationPause(false);
    world().Tick();
    EXPECT_FALSE(view);
    EXPECT_EQ(Steps(), std::vector<std::string>{"InGame Review Viewed|-|Custom Load Screen"});
}

TEST_F(RateMeTest, OneDialogAtATime) {
    RateMeView* first = Show();
    // The second call must keep the open dialog instead of replacing it, so the pointer in first
    // is still valid for the click below.
    RateMeManager::Instance()->ShowPopup();
    EXPECT_EQ(RateMeManager::Instance()->OpenView().get(), first);
    EXPECT_EQ(world().FindObjectsOfType<RateMeView>().size(), 1u);
    Click(first, "Close");
    // Closing takes effect by the next frame; after it a new dialog can be opened.
    world().Tick();
    EXPECT_NE(Show(), nullptr);
    EXPECT_EQ(world().FindObjectsOfType<RateMeView>().size(), 1u);
}

TEST_F(RateMeTest, TheTimedPromptComesAfterItsWholeSecondsOnlyWhenSet) {
    // Half a minute is 30 seconds: the dialog is still closed after 29.9 and is open after 0.2
    // more, at 30.1.
    MakeManager(0.5f);
    world().RunFor(29.9f, 0.1f);
    EXPECT_FALSE(RateMeManager::Instance()->OpenView());
    world().RunFor(0.2f, 0.1f);
    EXPECT_TRUE(RateMeManager::Instance()->OpenView());

    Restart();
    api = MakeTracker();
    // Zero means no timed prompt at all, not a prompt at once, so two minutes pass without a
    // dialog.
    MakeManager(0);
    world().RunFor(120.0f, 0.5f);
    EXPECT_FALSE(RateMeManager::Instance()->OpenView());
}

// The scheme is compared without regard to case, so HTTP in capitals passes. The right scheme
// isn't enough, though: an address with a space in it or with nothing after the slashes is
// refused.
TEST(LinksTest, OnlyHttpHttpsAndMailtoAddressesOpen) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://x", false},
        {"https://a b", false},
        {"https://", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(QuayDemo::Links::IsOpenable(c.url), c.opens) << c.url;
    Engine::LogCapture log;
    EXPECT_FALSE(QuayDemo::Links::Open("sms:123"));
    EXPECT_TRUE(QuayDemo::Links::Open("https://example.com/privacy"));
    // The whole list is compared, so the refused link must have left no entry in it.
    EXPECT_EQ(Engine::Application::openedUrls(), std::vector<std::string>{"https://example.com/privacy"});
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "refused a link"));
}
