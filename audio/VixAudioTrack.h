#pragma once
// A loop started by a sound player: the player that owns it and its number there. An empty track
// (id 0) stands for no loop.
#include <cstdint>

namespace Vix {

class VixAudioPlayer;

struct VixAudioTrack {
    const VixAudioPlayer* owner = nullptr;
    int32_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(const VixAudioTrack&, const VixAudioTrack&) = default;
};

}  // namespace Vix
