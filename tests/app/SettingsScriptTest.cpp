// tarn over the settings page, opened from the pause menu: the sliders' released values, the
// switches, the language changes and the volumes saved as the page closes print in order, and the
// save file holds what the page wrote.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/files/FileSystem.h"
#include "engine/prefs/FileBasedPrefs.h"
#include "engine/text/Base64.h"
#include "game/Common/DeviceCacher/DeviceRecordHelper.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

std::optional<nlohmann::json> SavedDeviceData(const TarnTest::TempFolder& data) {
    using Tarn::Common::DeviceRecordHelper;
    Engine::FileSystem::SetPersistentDataPath(data.Path());
    Engine::FileBasedPrefs prefs(DeviceRecordHelper::GetSettings(Tarn::Branchs::Branch::Production,
                                                                 Tarn::Common::BuildEnvironment::Develop));
    std::optional<std::string> text = prefs.GetString("DeviceData");
    if (!text) return std::nullopt;
    return nlohmann::json::parse(Engine::Base64::Decode(*text), nullptr, false);
}

TEST(SettingsScriptTest, TheSlidersSwitchesAndLanguagesPrintAndAreSaved) {
    TarnTest::TempFolder data;
    const auto [rc, out, err] = TarnTest::RunDemoScript("settings.txt", data);
    EXPECT_EQ(0, rc) << err;
    ExpectInOrder(out, {
                           "[Settings] open",
                           "[Settings] Music volume 0.87",
                           "[Settings] Sound volume 0.19",
                           "[Settings] Voice volume 0.75",
                           "[Settings] Ambience volume 0.10",
                           "[Settings] motion: on",
                           "[Settings] haptics: on",
                           "UIManager/Popups/Root/LanguagePicker/Group/Language_ChineseTraditional",
                           "[Settings] text language: ChineseTraditional",
                           "[Settings] text language: English",
                           "[Settings] voice language: Japanese",
                           "[Settings] saved: music 0.87, sound 0.19, voice 0.75, ambience 0.10",
                           "[Settings] close",
                       });
    // In a chapter the story's music is playing: the music slider plays no sample.
    EXPECT_EQ(out.find("Music/Settings/Sample"), std::string::npos);
    const std::optional<nlohmann::json> stored = SavedDeviceData(data);
    ASSERT_TRUE(stored && !stored->is_discarded());
    EXPECT_FLOAT_EQ(stored->value("MusicVolume", 0.0f), 0.87f) << stored->dump();
    EXPECT_FLOAT_EQ(stored->value("AmbienceVolume", 0.0f), 0.1f);
    EXPECT_TRUE(stored->value("IsMotion", false));
    EXPECT_TRUE(stored->value("IsVibration", false));
    EXPECT_EQ(stored->value("Language", std::string()), "English");
    EXPECT_EQ(stored->value("VoiceLanguage", std::string()), "Japanese");
}

}  // namespace
