#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Analytics/PublisherHooks.h"
#include "game/UI/Setting/SystemSettingController.h"
#include "tests/FreshWorld.h"

using Tarn::Analytics::PublisherHooks;

class SystemSettingControllerTest : public TarnTest::FreshWorld {};

// The screen's three publisher links go to the link service the services layer installs; until
// it does, each is logged and does nothing.
TEST_F(SystemSettingControllerTest, ThePublisherLinksReachTheInstalledLinkService) {
    auto* screen = Engine::GameObject::Create("Settings")->AddComponent<Tarn::UI::SystemSettingController>();
    Engine::LogCapture log;
    screen->OpenTerms();
    EXPECT_TRUE(log.Contains("[Publisher] no link service installed: terms"));
    std::vector<std::string> called;
    PublisherHooks::InstallLinks({[&] { called.push_back("terms"); }, [&] { called.push_back("privacy"); },
                                  [&] { called.push_back("rate"); }});
    screen->OpenTerms();
    screen->OpenPrivacyPolicy();
    screen->RateMe();
    EXPECT_EQ(called, (std::vector<std::string>{"terms", "privacy", "rate"}));
}
