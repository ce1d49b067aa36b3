#include <gtest/gtest.h>

#include "engine/app/Application.h"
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
    const char* links[] = {"https://example.com/store?id=tarn", "x; touch /tmp/tarn-pwned", "$(reboot)"};
    for (const char* link : links) Application::OpenURL(link);
    ASSERT_EQ(Application::openedUrls().size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Application::openedUrls()[i], links[i]);
    world().Reset();
    EXPECT_TRUE(Application::openedUrls().empty());
}

TEST_F(ApplicationTest, AnAssetReferenceLoadsItsSceneSinglyWithItsPriority) {
    SceneManager::RegisterScene("Next", [](Scene) { GameObject::Create("next object"); });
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
    SceneLoadHandle none = AssetReference().LoadSceneAsync();
    world().RunFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(none.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}
