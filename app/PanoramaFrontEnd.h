#pragma once
// `tarn --panorama [KEY]`: switches to one panorama on the _Main scene as the chapter entry does,
// runs its fade-in sequence and an input script beside it, and prints the switch, the flow
// messages raised, close-up entries and exits, view changes, the back stack's top and unlocked
// achievements.
#include "app/Options.h"

namespace Tarn::App {

// Returns 0 when the switch completed (and the script, if any, ended) or --frames ended the run,
// 1 on a fault.
int RunPanorama(const Options& options);

}  // namespace Tarn::App
