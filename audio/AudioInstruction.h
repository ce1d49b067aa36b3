#pragma once
// What the audio library was asked to do: the operation ("PlayOneShot", "PlayLoop", "StopLoop",
// "PreloadAudio", "PlayBGM"...), its key, any further detail as text, and for plays the index of
// the clip chosen among the key's clips (-1: none plays). A flow action's audio record is reported
// once as itself (Record set); the channels then report what they play for it.
#include <string>

namespace Vix {

struct AudioInstruction {
    std::string Operation;
    std::string Key;
    std::string Detail;
    int Clip = -1;
    bool Record = false;

    // " (clip N)" for a play of a clip, "" otherwise.
    std::string ClipNote() const { return Clip >= 0 ? " (clip " + std::to_string(Clip) + ")" : ""; }
};

}  // namespace Vix
