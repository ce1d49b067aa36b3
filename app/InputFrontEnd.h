#pragma once
// The text front end of a scripted run: loads the first scene, makes the start-up calls the
// input needs, plays an input script and prints what the input layer let through.
#include <optional>
#include <string_view>

#include "app/Options.h"
#include "engine/math/Vector2.h"

namespace Tarn::App {

// Boots the platform on options.content and plays options.script at options.frameTime per
// frame. Prints to standard output (logs to standard error); returns the process exit code (0
// when the script ran to its end).
int RunInputScript(const Options& options);

// The screen point where the object at "Scene/Object/Path" is seen by the camera of the highest
// depth whose culling mask has its layer; none when it is not seen.
std::optional<Engine::Vector2> LocateOnScreen(std::string_view path);

}  // namespace Tarn::App
