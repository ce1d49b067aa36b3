#include <gtest/gtest.h>

#include "game/Utilities/LogReporter.h"

TEST(LogReporterTest, RecordsLinesOnlyWhileSwitchedOn) {
    LogReporter::Add("ignored");
    EXPECT_EQ(LogReporter::Log, "");
    LogReporter::IsRecord = true;
    LogReporter::Add("first");
    LogReporter::Add("");
    LogReporter::Add("second");
    EXPECT_EQ(LogReporter::Log, "first\nsecond");
    LogReporter::Clear();
    EXPECT_EQ(LogReporter::Log, "");
}
