#pragma once
// What the silent audio surface was asked to do: the operation ("PlayBGM", "PreloadAudio",
// "PlayOneShot", "SetAudioMixerGroup"...), its key and any further detail as text.
#include <string>

namespace Vix {

struct AudioInstruction {
    std::string Operation;
    std::string Key;
    std::string Detail;
};

}  // namespace Vix
