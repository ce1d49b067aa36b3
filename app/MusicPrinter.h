#pragma once
// The line a run prints for what the music, stinger and ambience channels do ("Music vertical
// mix Music/Ch1/Study at 12.5 s (fade 2)"); none for other audio instructions.
#include <optional>
#include <string>

#include "audio/AudioInstruction.h"

namespace Tarn::App {

std::optional<std::string> DescribeMusic(const Vix::AudioInstruction& instruction);

}  // namespace Tarn::App
