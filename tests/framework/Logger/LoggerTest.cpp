#include <gtest/gtest.h>

#include "engine/assets/ScriptableObject.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "framework/Logger/EmptyLoggerSettings.h"
#include "framework/Logger/Logger.h"
#include "framework/Logger/LoggerSettings.h"

using namespace Basalt;
using Engine::LogCapture;
using Engine::LogType;

namespace {
// Settings with a chosen size and one colour for every filter; filters can be switched off.
class FixedSettings : public ILoggerSettings {
public:
    int size = 12;
    std::vector<int> disabled;
    bool IsEnabled(int filter) override {
        return std::find(disabled.begin(), disabled.end(), filter) == disabled.end();
    }
    std::string GetColorHex(int) override { return "#C0C0C0FF"; }
    int GetFontSize() override { return size; }
};

}  // namespace

// Puts the start-up settings back, so no test leaves a dangling settings object installed.
class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { Logger::Init(m_initial); }
    ILoggerSettings* m_initial = Logger::Setting();
};

TEST_F(LoggerTest, StartsWithEmptySettingsThatWarnOnEveryCheck) {
    EXPECT_TRUE(Logger::HasSetting());
    LogCapture log;
    Logger::Log(10000, "x");
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, "Debug Setting Not implemented, Default setting using.");
    EXPECT_EQ(log.Entries()[1].type, LogType::Log);
    EXPECT_EQ(log.Entries()[1].message, "<size=13><color=FFFFFFFF>x</color></size>\n");

    LoggerSettings settings;
    Logger::Init(&settings);
    EXPECT_FALSE(Logger::HasSetting());
    Logger::Init(nullptr);
    EXPECT_EQ(Logger::Setting(), &settings);
}

TEST_F(LoggerTest, RichTextWrappingTable) {
    FixedSettings settings;
    Logger::Init(&settings);
    struct Case {
        void (*write)();
        LogType level;
        const char* at12;
        const char* at14;
    } cases[] = {
        {[] { Logger::Log(5, "m"); }, LogType::Log, "<color=#C0C0C0FF>m</color>\n",
         "<size=14><color=#C0C0C0FF>m</color></size>\n"},
        {[] { Logger::LogWarning(5, "m"); }, LogType::Warning, "<color=#C0C0C0FF>m</color>\n",
         "<size=14><color=#C0C0C0FF>m</color></size>\n"},
        {[] { Logger::LogErrorFormat(5, "{0}-{1:D2}", "m", 3); }, LogType::Error,
         "<color=#C0C0C0FF>m-03</color>\n", "<size=14><color=#C0C0C0FF>m-03</color></size>\n"},
        {[] { Logger::LogBold(5, "m"); }, LogType::Log, "<color=#C0C0C0FF><b>m</b></color>\n",
         "<size=14><color=#C0C0C0FF><b>m</b></color></size>\n"},
        {[] { Logger::LogItalic(5, "m"); }, LogType::Log, "<color=#C0C0C0FF><i>m</i></color>\n",
         "<size=14><color=#C0C0C0FF><i>m</i></color></size>\n"},
        {[] { Logger::LogColor(5, "m", "red"); }, LogType::Log, "<color=red>m</color>\n",
         "<size=14><color=red>m</color></size>\n"},
        {[] { Logger::LogColor("m", "red"); }, LogType::Log, "<color=red>m</color>\n",
         "<size=14><color=red>m</color></size>\n"},
        {[] { Logger::Log("m"); }, LogType::Log, "m\n", "<size=14>m</size>\n"},
        {[] { Logger::LogWarningFormat("{0}", "m"); }, LogType::Warning, "m\n", "<size=14>m</size>\n"},
        {[] { Logger::LogError("m"); }, LogType::Error, "m\n", "<size=14>m</size>\n"},
        {[] { Logger::LogBold("m"); }, LogType::Log, "<b>m</b>\n", "<size=14><b>m</b></size>\n"},
        {[] { Logger::LogItalic("m"); }, LogType::Log, "<i>m</i>\n", "<size=14><i>m</i></size>\n"},
    };
    for (int size : {12, 14}) {
        settings.size = size;
        for (const auto& c : cases) {
            LogCapture log;
            c.write();
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].type, c.level);
            EXPECT_EQ(log.Entries()[0].message, size == 12 ? c.at12 : c.at14);
        }
    }
}

TEST_F(LoggerTest, DisabledFiltersComposeNothing) {
    FixedSettings settings;
    settings.disabled = {5, Logger::DefaultFilter};
    Logger::Init(&settings);
    LogCapture log;
    EXPECT_NO_THROW(Logger::LogFormat(5, "{0", 1));
    EXPECT_NO_THROW(Logger::LogErrorFormat("{0", 1));
    Logger::Log("m");
    Logger::LogBold(5, "m");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_THROW(Logger::LogFormat(6, "{0", 1), Engine::FormatException);
}

TEST_F(LoggerTest, ContextGoesWithTheMessage) {
    FixedSettings settings;
    Logger::Init(&settings);
    Engine::ScriptableObject context;
    LogCapture log;
    Logger::LogError(5, &context, "m");
    Logger::LogError(5, "m");
    Logger::LogFormat(&context, "{0}", 1);
    Engine::Object::Destroy(&context);
    Logger::LogWarning(5, &context, "m");  // a destroyed context counts as none
    ASSERT_EQ(log.Entries().size(), 4u);
    EXPECT_EQ(log.Entries()[0].context, &context);
    EXPECT_EQ(log.Entries()[1].context, nullptr);
    EXPECT_EQ(log.Entries()[2].context, &context);
    EXPECT_EQ(log.Entries()[3].context, nullptr);
}

TEST_F(LoggerTest, ExceptionsConsultOnlyTheExceptionFilter) {
    FixedSettings settings;
    settings.disabled = {Logger::DefaultFilter};
    Logger::Init(&settings);
    LogCapture log;
    Logger::LogException(std::runtime_error("boom"));
    Logger::Log("quiet");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
    EXPECT_EQ(log.Entries()[0].message, "boom");
    settings.disabled = {Logger::ExceptionFilter};
    Logger::LogException(std::runtime_error("boom"));
    EXPECT_EQ(log.Entries().size(), 1u);
}
