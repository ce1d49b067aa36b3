#include "app/HeadlessRun.h"

#include "app/BootRun.h"

namespace Tarn::App {

// The headless run is the game's own start: Boot, _Main, the start-up, home, New game.
int RunHeadless(const Options& options) {
    return RunBoot(options);
}

}  // namespace Tarn::App
