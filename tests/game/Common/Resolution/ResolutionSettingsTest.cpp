#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/Application.h"
#include "engine/assets/ContentPack.h"
#include "engine/core/Debug.h"
#include "game/Common/Resolution/ResolutionSettings.h"
#include "tests/TempFolder.h"

using Engine::RuntimePlatform;
using Tarn::Resolution::ResolutionSettings;

TEST(ResolutionSettingsTest, ADefaultInstanceWhenTheResourceIsAbsent) {
    Engine::LogCapture log;
    ResolutionSettings* settings = ResolutionSettings::I();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->manualScreenWidthOsx, 1920);
    EXPECT_EQ(settings->windowedScreenWidthOsx, 1280);
    EXPECT_EQ(settings->manualScreenWidthWin, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(ResolutionSettingsTest, WidthsOfTheDesktopSystemWeRunOn) {
    TarnTest::TempFolder pack;
    std::filesystem::create_directories(pack.Path() / "resources/Settings");
    std::ofstream(pack.Path() / "catalog.json") << R"({"assets": []})";
    std::ofstream(pack.Path() / "resources/Settings/ResolutionSettings.json")
        << R"({"$type": "ResolutionSettings", "manualScreenWidthWin": 2560, "windowedScreenWidthWin": 1600})";
    ASSERT_TRUE(Engine::ContentPack::Mount(pack.Path().string()));
    ResolutionSettings* settings = ResolutionSettings::I();
    struct Case {
        RuntimePlatform platform;
        int manual, windowed;
    };
    const Case cases[] = {
        {RuntimePlatform::WindowsPlayer, 2560, 1600},
        {RuntimePlatform::OSXPlayer, 1920, 1280},
        {RuntimePlatform::Android, 0, 0},
        {RuntimePlatform::LinuxPlayer, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Engine::EnumToString(c.platform));
        Engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(settings->manualScreenWidth(), c.manual);
        EXPECT_EQ(settings->windowedScreenWidth(), c.windowed);
    }
    Engine::ContentPack::Unmount();
}
