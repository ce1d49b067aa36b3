#pragma once
// How tarn starts the game: the Boot scene is the publisher's shell, whose splash hands over to
// the game scene, whose loader loads _Main, whose Main runs the start-up to the home screen. The
// boot run then plays the player's part: a tap on the pre-screen and on "New game", and prints the
// start-up, the home screen and the chapter entry. Every other run (--script, the window and the
// debug entry points) starts the same way, then goes on from the home screen.
#include <filesystem>
#include <string_view>

#include "app/Options.h"

namespace Tarn::App {

int RunBoot(const Options& options);

// The publisher's shell in front of the game: its services behind the game's hooks, its remote
// document from the pack ("remote/ShellConfig.json", when there is one) and the Boot scene, whose
// splash hands over to the game scene. False, with the reason printed, when the pack has no Boot.
bool StartShell(const std::filesystem::path& content);
// The longest a run waits, in game seconds, from the shell's start to the home screen: the
// splash's bounded wait for the remote configuration, the start-up and a margin.
inline constexpr float kShellToHomeSeconds = 30.0f;
// Whether the game scene has started the game (_Main's managers are up): before that a
// transcript's watches would make the game's singletons themselves.
bool GameStarted();
// Whether the log line is one of the publisher services' own (the splash, the hand-over, each
// delivered event, the rating prompt's steps), which every run that starts at home prints.
bool IsPublisherLine(std::string_view line);

// The one start-up every run takes: the publisher's shell (StartShell) shows its splash and hands
// over to the game, whose Main runs the start-up to the home screen; frames run until the home
// screen is there. False, with the reason printed, when the pack has no Boot or the start-up did
// not reach the home screen (or --frames ended the run on the way: Application::quitRequested).
bool StartOnMain(const std::filesystem::path& content, float frameTime);
// Leaves the home screen for a tool run: its back entry and root go, the in-game root comes, as
// StartGame does, without entering a chapter.
void LeaveHomeForIngame();

}  // namespace Tarn::App
