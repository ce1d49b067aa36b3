#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Base64.h"
#include "framework/Logger/LogType.h"
#include "framework/Logger/Logger.h"
#include "framework/Logger/LoggerSettings.h"
#include "tests/TempFolder.h"

using namespace Basalt;
using Engine::LogCapture;

class LoggerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FileSystem::SetPersistentDataPath(m_folder.Path()); }
    void TearDown() override { Logger::Init(m_initial); }
    static std::shared_ptr<LoggerSettings::Info> Entry(int filter, bool enabled,
                                                       Engine::Color color = {1, 1, 1, 1}) {
        auto info = std::make_shared<LoggerSettings::Info>(filter);
        info->Enabled = enabled;
        info->Color = color;
        return info;
    }
    TarnTest::TempFolder m_folder;
    ILoggerSettings* m_initial = Logger::Setting();
};

TEST_F(LoggerSettingsTest, AnswersFromTheFilterTable) {
    LoggerSettings settings;
    settings.FontSize = 12;
    settings.Infos() = {Entry(5, true, Engine::Color::red()), Entry(5, false), Entry(6, false)};
    settings.OnEnable();
    EXPECT_TRUE(settings.IsEnabled(5));  // the first of two entries for one filter wins
    EXPECT_FALSE(settings.IsEnabled(6));
    EXPECT_FALSE(settings.IsEnabled(7));
    EXPECT_EQ(settings.GetColorHex(5), "#FF0000FF");
    settings.Infos()[2]->Color = {0.5f, 0, 1, 0.2f};
    EXPECT_EQ(settings.GetColorHex(6), "#8000FF33");

    Logger::Init(&settings);
    LogCapture log;
    Logger::LogWarning(5, "x");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, Engine::LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "<color=#FF0000FF>x</color>\n");
}

TEST_F(LoggerSettingsTest, MissingFilterIsAWhiteDisabledEntryUntilEnabled) {
    LoggerSettings settings;
    auto fresh = settings.GetInfo(42);
    EXPECT_EQ(fresh->Filter(), 42);
    EXPECT_FALSE(fresh->Enabled);
    EXPECT_EQ(fresh->Color, Engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(settings.Infos().empty());
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Logger.Filter"));

    settings.SetEnabled(42, true);
    ASSERT_EQ(settings.Infos().size(), 1u);
    EXPECT_TRUE(settings.IsEnabled(42));
    EXPECT_EQ(Engine::Base64::Decode(Engine::PlayerPrefs::GetString("Logger.Filter")),
              R"({"Infos":[{"m_filter":42,"Color":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"Enabled":true}]})");
}

TEST_F(LoggerSettingsTest, ClearedListStillAnswersUntilReenabled) {
    LoggerSettings settings;
    settings.Infos() = {Entry(3, true)};
    settings.OnEnable();
    settings.ClearInfos();
    EXPECT_TRUE(settings.Infos().empty());
    EXPECT_TRUE(settings.IsEnabled(3));
    settings.OnEnable();
    EXPECT_FALSE(settings.IsEnabled(3));
}

TEST_F(LoggerSettingsTest, FilterTableRoundTripsThroughTheStoredPreference) {
    {
        LoggerSettings settings;
        settings.SetInfo(Entry(LogType::AssetBundle, true, {0, 0.5f, 1, 1}));
        settings.SetEnabled(LogType::Resource, false);
    }
    Engine::PlayerPrefs::Reload();  // as on the next start of the game

    LoggerSettings loaded;
    loaded.Setup();
    EXPECT_TRUE(Logger::HasSetting());  // no settings singleton in the running game: nothing installed
    EXPECT_FALSE(loaded.IsEnabled(LogType::AssetBundle));  // Setup turns the override off
    ASSERT_EQ(loaded.Infos().size(), 2u);
    EXPECT_EQ(loaded.Infos()[0]->Filter(), 10000);
    EXPECT_EQ(loaded.Infos()[0]->Color, Engine::Color(0, 0.5f, 1, 1));
    EXPECT_EQ(loaded.Infos()[1]->Filter(), 10001);
    loaded.OverrideEnabled = true;
    loaded.OnEnable();
    EXPECT_TRUE(loaded.IsEnabled(LogType::AssetBundle));
    EXPECT_FALSE(loaded.IsEnabled(LogType::Resource));
}

TEST_F(LoggerSettingsTest, MissingOrCorruptStoredTableKeepsTheAssetTable) {
    LoggerSettings settings;
    settings.Infos() = {Entry(1, true)};
    settings.Setup();
    EXPECT_EQ(settings.Infos().size(), 1u);

    Engine::PlayerPrefs::SetString("Logger.Filter", "%%%");
    LogCapture log;
    settings.Setup();
    EXPECT_EQ(settings.Infos().size(), 1u);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "[DeviceCache] stored entry Logger.Filter is unreadable"));
}

TEST_F(LoggerSettingsTest, GroupModelsSwitchTheirFiltersTogether) {
    LoggerSettings settings;
    LoggerSettings::LogGroupModel group;
    group.AddFields({{"AssetBundle", true, 10000},
                     {"Resource", true, 10001},
                     {"Alias", true, 10000},
                     {"Instance", false, 7},
                     {"Name", true, std::nullopt}});
    EXPECT_EQ(group.Fields,
              (std::vector<std::pair<int, std::string>>{{10000, "AssetBundle"}, {10001, "Resource"}}));
    settings.GroupModels.push_back(group);
    settings.SetEnabled(true, false);
    EXPECT_TRUE(settings.IsEnabled(10000));
    EXPECT_TRUE(settings.IsEnabled(10001));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("Logger.Filter"));
    settings.SetEnabled(false);
    EXPECT_FALSE(settings.IsEnabled(10001));
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey("Logger.Filter"));
}
