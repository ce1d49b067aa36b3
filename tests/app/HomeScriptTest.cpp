// tarn over the home screen (content/demo/scripts/home.txt): the pre-screen, chapter select with
// a locked entry and the cancelled question, the settings page (sliders, switches, both languages,
// the save on back), the about page's links through the link check, and the quit question
// cancelled, every page move in the transcript.
#include <gtest/gtest.h>

#include <string>

#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

TEST(HomeScriptTest, EveryPageAndBackPrintsAsTheScriptPlays) {
    TarnTest::TempFolder data;
    const auto [rc, out, err] = TarnTest::RunDemoScript("home.txt", data);
    ASSERT_EQ(0, rc) << err << out;
    ExpectInOrder(out, {
                           "[Home] pre-screen: tap to start",
                           "Root/Home/StartButton",
                           "[Home] menu: New game",
                           "[Home] page: Chapter",
                           "[Home] page shown: Chapter",
                           "Entries/Ch2/Lock",
                           "此章節還還未解鎖",
                           "[Home] chapter select: Ch1 start",
                           "Back stack top: ChapterSelectDialog",
                           "[Home] chapter select: cancelled",
                           "[Home] page: Menu",
                           "[Home] page shown: Menu",
                           "[Home] page: Setting",
                           "[Settings] Music volume 0.87",
                           "[Settings] motion: on",
                           "[Settings] text language: ChineseTraditional",
                           "[Settings] text language: English",
                           "[Settings] voice language: Japanese",
                           "[Settings] saved: music 0.87, sound 0.19, voice 0.75, ambience 0.10",
                           "[Home] page: Menu",
                           "[Home] page: About",
                           "[Home] about: Facebook opened",
                           "[Home] about: mail opened",
                           "[Home] about: studio opened",
                           "[Home] page: Menu",
                           "[Dialog] \"Leave the game?\"",
                           "[Dialog] Cancel",
                           "Script done",
                       });
    EXPECT_EQ(out.find("離開遊戲"), std::string::npos) << "the question was cancelled";
    EXPECT_EQ(out.find("[Home] start chapter"), std::string::npos);
    EXPECT_EQ(err.find("error:"), std::string::npos) << err;
}

}  // namespace
