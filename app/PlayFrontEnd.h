#pragma once
// `tarn --play KEY`: after the game's start-up to the home screen, a flow jump to the node that
// plays the talk, transfer or cinema key and the debug start there; prints what the player would
// see and hear until the key's End message.
#include <string_view>

#include "app/Options.h"

namespace Tarn::App {

// The kind of a playable key by its first segment ("Talk", "Transfer", "Cinema"); empty for any
// other key.
std::string_view PlayKindOf(std::string_view key);

// Boots the game on options.content, enters the flow at the node of options.play and plays
// options.script beside the key from its Start. Returns 0 once the key's End came (and the script
// ended) or --frames ended the run, 1 on a fault or when nothing ended within the time limit, 2
// for a key of another kind, one its table does not have or one no flow node plays (one line on
// standard error).
int RunPlay(const Options& options);

}  // namespace Tarn::App
