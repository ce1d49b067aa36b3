#pragma once
// The text front end of a scripted run: loads the first scene, makes the start-up calls the
// input needs, plays an input script and prints what the input layer let through.
#include "app/Options.h"

namespace Tarn::App {

// Boots the platform on options.content and plays options.script at options.frameTime per
// frame. Prints to standard output (logs to standard error); returns the process exit code (0
// when the script ran to its end).
int RunInputScript(const Options& options);

}  // namespace Tarn::App
