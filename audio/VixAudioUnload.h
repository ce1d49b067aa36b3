#pragma once
// A channel's most recently played one-shot clips, oldest first: the clip pushed out past the
// capacity has its samples unloaded, so rarely heard effects do not stay in memory.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Vix {

class VixAudioUnload {
public:
    explicit VixAudioUnload(int capacity = 16) : audioClipCapacity(capacity) {}
    void PushClipAndHandleUnload(const std::shared_ptr<Engine::AudioClip>& clip);
    void PushClip(const std::shared_ptr<Engine::AudioClip>& clip);
    void HandleUnload();
    const std::vector<std::shared_ptr<Engine::AudioClip>>& Clips() const { return m_toUnloadAudioList; }

    int audioClipCapacity;

private:
    std::vector<std::shared_ptr<Engine::AudioClip>> m_toUnloadAudioList;
};

}  // namespace Vix
