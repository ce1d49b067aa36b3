#pragma once
// The headless run: boots the game on a content pack (app/BootRun), runs the frame loop for the
// asked time and shuts down. Returns the process exit code.
#include "app/Options.h"

namespace Tarn::App {

int RunHeadless(const Options& options);

}  // namespace Tarn::App
