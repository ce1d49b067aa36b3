// tarn over the UI shell: the cursor's kinds as the pointer moves, rests and leaves the window, the
// letter box sliding out at the chapter's start, the pause menu (shut while the backpack bar is
// hidden, opened and closed by the back key once the bar shows the drawer's key), and its Home and
// Exit buttons pressed by taps (each asks first; Exit ends the run).
#include <gtest/gtest.h>

#include <string>

#include "tests/TempFolder.h"
#include "tests/app/DemoScript.h"
#include "tests/app/ExpectInOrder.h"

namespace {

TEST(ShellScriptTest, TheCursorTheLetterBoxAndThePauseMenuPrintAsTheScriptPlays) {
    TarnTest::TempFolder data;
    const auto [rc, out, err] = TarnTest::RunDemoScript("shell.txt", data);
    EXPECT_EQ(0, rc) << err;
    ExpectInOrder(out,
                  {
                      "[Cursor] Default",
                      "[Cursor] hidden at rest",
                      "[Cursor] Default",
                      "[Cursor] Hide",
                      "[Cursor] Default",
                      "[LetterBox] hide from 0 over 1.0333333 s",
                      "[LetterBox] hidden",
                      // The stick switches to the gamepad: the hint rows of the panorama show.
                      "Active mouse: VirtualMouse, input device Gamepad",
                      "[GamepadOverlay] rows leftStick: Gamepad/Hint/Move | rightStick: Gamepad/Hint/Look | "
                      "leftShoulder Button rightShoulder: Gamepad/Hint/Items | start: Gamepad/Hint/Menu\n",
                      "Back key: fallback menu",
                      "Item bar Show: Item/Ch1/Key",
                      "[IngameMenu] open",
                      "[IngameMenu] close",
                      // The menu's buttons and the questions are pressed as UI, over the
                      // world the menu has locked.
                      "Tap (960, 580): UIManager/Middle/Ingame/Middle/Menu/Page/Home, the world locked",
                      "[Dialog] \"Go back to the home screen?",
                      "UIManager/Popups/Root/Dialog/Cancel",
                      "[Dialog] Cancel",
                      "[Dialog] \"Go back to the home screen?",
                      "UIManager/Popups/Root/Dialog/Confirm",
                      "Mask Common: fading from 0.00",
                      "[IngameMenu] go home",
                      "[Home] pre-screen: tap to start",
                      "Lock: None (0)",
                      "Home/StartButton",
                      "[Home] Continue",
                      "[IngameMenu] open",
                      "Menu/Page/Exit, the world locked",
                      "[Dialog] \"Leave the game?\"",
                      "[Dialog] Confirm",
                      "離開遊戲",
                      "Quit: the run ends after",
                  });
    EXPECT_GT(out.find("[IngameMenu] open"), out.find("Item bar Show: Item/Ch1/Key"))
        << "the menu stays shut while the bar is hidden";
    EXPECT_EQ(out.find("Script done"), std::string::npos);
}

}  // namespace
