#pragma once
// How tarn starts the game: the Boot scene loads _Main, whose Main runs the start-up to the home
// screen. The boot run then plays the player's part: a tap on the pre-screen and on "New game",
// and prints the start-up, the home screen and the chapter entry. The tool front ends (--script,
// --play, --panorama) start the same way and then leave the home screen for their own work.
#include "app/Options.h"

namespace Tarn::App {

int RunBoot(const Options& options);

// Loads _Main (Main runs the common start-up up to the home screen). False, with the reason
// printed, when the pack has no _Main or the start-up did not reach the home screen.
bool StartOnMain();
// Leaves the home screen for a tool run: its back entry and root go, the in-game root comes, as
// StartGame does, without entering a chapter.
void LeaveHomeForIngame();

}  // namespace Tarn::App
