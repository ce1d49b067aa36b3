#include "audio/VixAudioPlayer.h"

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Vix {

std::shared_ptr<VixAudioTrack> VixAudioPlayer::PlayLoop(const std::string& key, float fadeDuration,
                                                        float targetVolume) {
    auto track = std::make_shared<VixAudioTrack>(this, key, targetVolume);
    m_loops.push_back(track);
    VixAudioManager::Report(
        {"PlayLoop", key, Engine::Format("fade {0} volume {1}", fadeDuration, targetVolume)});
    return track;
}

bool VixAudioPlayer::StopLoop(const std::shared_ptr<VixAudioTrack>& track, float fadeDuration) {
    auto it = std::find(m_loops.begin(), m_loops.end(), track);
    if (!track || it == m_loops.end()) {
        Engine::Debug::Log("StopLoop: the track is not one of this channel's loops");
        return false;
    }
    track->m_playing = false;
    m_loops.erase(it);
    VixAudioManager::Report({"StopLoop", track->Key(), Engine::Format("fade {0}", fadeDuration)});
    return true;
}

}  // namespace Vix
