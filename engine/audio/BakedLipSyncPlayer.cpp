/*
 * Turns the game time since a line's start into an index into the baked frames and reports that
 * frame on each update; running off the end goes through Stop, which reports the rest frame.
 */
#include "engine/audio/BakedLipSyncPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"

namespace Engine {

void BakedLipSyncPlayer::Play(std::shared_ptr<const LipSyncData> data, float delay) {
    if (!data) {
        Stop();
        return;
    }
    m_data = std::move(data);
    m_current = LipSyncFrame{};  // the frame held spans the former data
    m_startAt = Time::timeAsDouble() + (delay > 0 ? delay : 0);
    m_playFrame = Time::frameCount();
}

void BakedLipSyncPlayer::Stop() {
    if (!m_data) return;
    // Dropped before the report, so a listener called with the rest frame already finds IsPlaying
    // false.
    m_data.reset();
    Report(LipSyncFrame{});
}

bool BakedLipSyncPlayer::IsSpeaking() const {
    return m_data && Time::frameCount() > m_playFrame && Time::timeAsDouble() >= m_startAt;
}

void BakedLipSyncPlayer::Update() {
    if (!m_data || Time::frameCount() <= m_playFrame) return;
    const double t = Time::timeAsDouble() - m_startAt;
    if (t < 0) return;
    // At 30 frames a second, 0.05 s gives 1.5, hence frame 1. The end is tested before the cast to
    // int.
    const double at = std::floor(t * m_data->frameRate());
    if (at >= m_data->frameCount()) {
        Stop();
        return;
    }
    const int index = static_cast<int>(at);
    Report(LipSyncFrame{m_data.get(), index, m_data->Weights(index), m_data->Volume(index)});
}

void BakedLipSyncPlayer::Report(const LipSyncFrame& frame) {
    m_current = frame;
    OnLipSyncUpdate.Invoke(m_current);
}

}  // namespace Engine

template struct Engine::RegisterComponent<Engine::BakedLipSyncPlayer>;
