#pragma once
// Plays a screen effect between two cameras by its type name.
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {
class Camera;
}

namespace Tarn::TransitionHelper {

// The 26 effect names offered for authoring (built once).
const std::vector<std::string>& GetTransitionTypes();
// Plays the effect named `typeName` for `time` seconds of game time. An unknown name fails with
// std::invalid_argument: "Transition type : \"<name>\" not found".
Engine::Task<void> Start(std::string typeName, Engine::Camera* from, Engine::Camera* to, float time);
// The argument error's text for a name.
std::string NotFoundMessage(std::string_view typeName);

}  // namespace Tarn::TransitionHelper
