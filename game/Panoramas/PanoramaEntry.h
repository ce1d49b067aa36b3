#pragma once
// The panorama half of a flow's panorama entry: the switch and the new scene's registration,
// awaited as one. Either failing ends the wait with an exception (a mistyped key, a scene that
// fails to load, a loaded scene that never registers a PanoramaScene), so the masked screen
// never waits for ever.
#include <string>

#include "engine/async/Task.h"

namespace Tarn::Panoramas {

// Frames a loaded scene is given to register after its switch has ended (a switch to the
// current panorama announces it a frame later).
inline constexpr int kPanoramaRegisterFrames = 10;

Engine::Task<void> SwitchAndAwaitScene(std::string key);

}  // namespace Tarn::Panoramas
