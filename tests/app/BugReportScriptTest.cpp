// tarn over the bug report at the home screen of a Develop build (content/demo/scripts/
// bugreport.txt): the chord, the typed fields, the validation texts and a send that ends as a
// logged failure with an empty report id, since the demo pack names no host. Nothing leaves the
// machine: the publisher's events go to the delivery file in the data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/sdk/AnalyticsClient.h"
#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

TEST(BugReportScriptTest, TheChordTheTypedFieldsAndTheFailedSendPrintAsTheScriptPlays) {
    TarnTest::TempFolder data;
    const auto [rc, out, err] = TarnTest::RunDemoScript("bugreport.txt", data);
    ASSERT_EQ(0, rc) << err << out;
    ExpectInOrder(out, {
                           "[Controller] splash: the loading view",
                           "[Controller] handing over to Game",
                           "Playing ",
                           "[Home] pre-screen: tap to start",
                           "[BugReport] the panel shows",
                           "Tap (960, 290): UIManager/BugReport/Panel/Send",
                           "[BugReport] [回報者] 不可空白！",
                           "Field UIManager/BugReport/Panel/SenderName: \"Tester\"",
                           "[BugReport] [問題說明] 不可空白！",
                           "Field UIManager/BugReport/Panel/Description: \"The lamp flickers in the hall.\"",
                           "[Dialog] \"確定送出？\" [Cancel] [Confirm]",
                           "[Dialog] Confirm",
                           "[Dialog] \"傳送訊息中...\"",
                           "[Dialog] \"訊息已送出！\nBug Report Id #\" [Confirm]",
                           "[BugReport] the panel hides",
                           "[BugReport] the panel shows",
                           "[BugReport] the panel hides",
                           "Script done",
                       });
    // The failure is logged, and nothing of the settings is.
    EXPECT_NE(err.find("error: [BugReport] no bug-report host set: the report is not sent"),
              std::string::npos)
        << err;
    for (const char* secret : {"Rt4pLm9QxZ2vWc7", "Pm6tGx2LqN9wBc4", "1QmTzeKWpox7r84"})
        EXPECT_EQ((out + err).find(secret), std::string::npos) << secret;
    // The publisher's events stayed on the machine, in the data folder's delivery file.
    std::ifstream delivered(data.Path() / Engine::Sdk::AnalyticsClient::kDeliveryFile);
    std::stringstream lines;
    lines << delivered.rdbuf();
    ExpectInOrder(lines.str(), {"\"name\":\"Application Opened\"", "\"name\":\"Game Started\""});
}

}  // namespace
