#pragma once
// `tarn --play KEY`: plays one talk, transfer or cinema key on the _Main scene the way the flow's
// dispatcher starts it, and prints what the player would see and hear until its End message.
#include <string_view>

#include "app/Options.h"

namespace Tarn::App {

// The kind of a playable key by its first segment ("Talk", "Transfer", "Cinema"); empty for any
// other key.
std::string_view PlayKindOf(std::string_view key);

// Boots the platform on options.content, places the demo's points, starts options.play and plays
// options.script beside it when one is given. Returns 0 once the key's End came (and the script
// ended) or --frames ended the run, 1 on a fault or when nothing ended within the time limit, 2
// for a key of another kind or one its table does not have (one line on standard error).
int RunPlay(const Options& options);

}  // namespace Tarn::App
