#pragma once
// A player of one-shot sounds. Silent for now: every call is reported to the audio hook.
#include <cstdint>
#include <string>

namespace Vix {

class VixAudioPlayer {
public:
    // The index of the clip played; -1 when nothing plays (always, while audio is silent).
    int32_t PlayOneShot(const std::string& key, int32_t assign = -1);
};

}  // namespace Vix
