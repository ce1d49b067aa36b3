/*
 * Checks the application-level services: settable device facts, the record of opened links, the
 * link filter in front of that record, and scene loading through an asset reference. The values
 * are reached through static functions and so are shared by all callers; a world reset brings them
 * back to their defaults, which the tests rely on when they read defaults first.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Links.h"
#include "engine/app/Screen.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoadHandle.h"
#include "tests/FreshWorld.h"

using namespace Engine;

namespace {
class ApplicationTest : public TarnTest::FreshWorld {};
}  // namespace

TEST_F(ApplicationTest, DeviceFactsAreSettableAndAResetRestoresThem) {
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::isDebugBuild());
    EXPECT_EQ(Application::systemLanguage(), "English");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);

    Application::SetTargetFrameRate(30);
    Application::SetIsDebugBuild(false);
    Application::SetSystemLanguage("Japanese");
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    EXPECT_FALSE(Application::isDebugBuild());
    EXPECT_EQ(Application::systemLanguage(), "Japanese");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);

    world().Reset();
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::isDebugBuild());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
}

TEST_F(ApplicationTest, OpenUrlRecordsTheLinkVerbatimAndRunsNothing) {
    // The last two would be commands if a link ever reached a shell; here they must come back from
    // the record unchanged.
    const char* links[] = {"https://example.com/store?id=tarn", "x; touch /tmp/tarn-pwned", "$(reboot)"};
    for (const char* link : links) Application::OpenURL(link);
    ASSERT_EQ(Application::openedUrls().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Application::openedUrls()[i], links[i]);
    world().Reset();
    EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(ApplicationTest, OnlyWebAndMailLinksPassTheOneLinkCheck) {
    struct Case {
        const char* url;
        bool opens;
    } cases[] = {
        {"https://example.com/terms", true},
        {"HTTP://example.com/a?b=1&c=2", true},
        {"mailto:help@example.com", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http://?q", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"sms:123", false},
        {"mailto:", false},
        {"https://example.com/a b", false},
        {"https://example.com/\"x", false},
        {"https://example.com/\nrm", false},
        {"ftp://example.com/", false},
        {" https://example.com/", false},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        // The record grows over the whole loop, so a row is judged by its growth: one for a link
        // that opens, none for a refused one.
        const size_t before = Application::openedUrls().size();
        EXPECT_EQ(Links::Open(c.url), c.opens) << c.url;
        EXPECT_EQ(Application::openedUrls().size(), before + (c.opens ? 1 : 0)) << c.url;
        // A refused link must not be repeated in the log. An empty string would be found in any
        // message, so it is left out of this search.
        if (!c.opens && *c.url) {
            for (const auto& m : log.Messages())
                EXPECT_EQ(m.find(c.url), std::string::npos) << "logged " << c.url;
        }
    }
}

TEST_F(ApplicationTest, AnAssetReferenceLoadsItsSceneSinglyWithItsPriority) {
    SceneManager::RegisterScene("Next", [](Scene) { GameObject::Create("next object"); });
    // Belongs to the scene that is active before the load; a Single load has to remove it.
    GameObject::Create("boot object");
    AssetReference next("Next");
    SceneLoadHandle load = next.LoadSceneAsync(LoadSceneMode::Single, true, 100);
    EXPECT_EQ(load.Priority(), 100);
    world().RunFrames(2, 1.0f / 60.0f);
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(load.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Next");
    EXPECT_NE(GameObject::Find("next object"), nullptr);
    EXPECT_EQ(GameObject::Find("boot object"), nullptr);

    LogCapture log;
    // A reference without a key still returns a handle; the failure shows in its status after a
    // frame, with one logged error.
    SceneLoadHandle none = AssetReference().LoadSceneAsync();
    world().RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}
