#pragma once
// `tarn --credits`: starts the game to the home screen, then skips to the end of the story and
// prints the credits as they play: the pages, the roll, the skip question (asked with a tap on
// the skip control and cancelled with the back key), the thanks card, the achievement request
// and the way home.
#include "app/Options.h"

namespace Tarn::App {

int RunCredits(const Options& options);

}  // namespace Tarn::App
