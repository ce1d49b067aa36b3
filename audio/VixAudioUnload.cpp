/*
 * Keeps clips in order of last play and unloads the samples of the oldest once the list is over
 * capacity.
 */
#include "audio/VixAudioUnload.h"

#include <algorithm>

namespace Vix {

void VixAudioUnload::PushClipAndHandleUnload(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (!clip) return;
    PushClip(clip);
    HandleUnload();
}

// A clip played again moves to the back instead of appearing twice.
void VixAudioUnload::PushClip(const std::shared_ptr<Engine::AudioClip>& clip) {
    auto it = std::find(m_toUnloadAudioList.begin(), m_toUnloadAudioList.end(), clip);
    if (it != m_toUnloadAudioList.end()) m_toUnloadAudioList.erase(it);
    m_toUnloadAudioList.push_back(clip);
}

// Drops one clip per call, enough after a single push: at capacity 16, the 17th distinct clip
// pushes out the first.
void VixAudioUnload::HandleUnload() {
    if (static_cast<int>(m_toUnloadAudioList.size()) <= audioClipCapacity) return;
    std::shared_ptr<Engine::AudioClip> oldest = m_toUnloadAudioList.front();
    m_toUnloadAudioList.erase(m_toUnloadAudioList.begin());
    if (oldest->loadState() == Engine::AudioDataLoadState::Loaded) oldest->UnloadAudioData();
}

}  // namespace Vix
