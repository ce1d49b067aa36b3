/*
 * Holds at most one track: a new sound first stops and forgets the old one, and an empty key then
 * leaves silence. Without an audio manager nothing starts, though the volume is still stored.
 */
#include "game/Puzzles/Interaction/Radio/RadioSoundPlayer.h"

#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioTrack.h"

namespace Tarn::Puzzles::Radio {

namespace {
Vix::VixAudioPlayer* Player() {
    Vix::VixAudioManager* audio = Vix::VixAudioManager::I();
    return audio ? &audio->Sound() : nullptr;
}
}  // namespace

void RadioSoundPlayer::PlayOneShot(const std::string& key) {
    if (volume < 0.001f) return;
    Stop();
    if (key.empty()) return;
    if (Vix::VixAudioPlayer* player = Player()) m_track = player->PlayOneShotWithSrc(key, 0, volume);
}

void RadioSoundPlayer::PlayLoop(const std::string& key) {
    Stop();
    if (key.empty()) return;
    if (Vix::VixAudioPlayer* player = Player()) m_track = player->PlayLoop(key, 0, 1);
}

void RadioSoundPlayer::Stop() {
    if (!m_track) return;
    // One-shot tracks are ended through StopLoop as well, since both kinds share m_track.
    if (Vix::VixAudioPlayer* player = Player()) player->StopLoop(m_track);
    m_track = nullptr;
}

void RadioSoundPlayer::SetVolume(float v) {
    // Stored even when no track exists, so the next one-shot starts at this volume.
    volume = v;
    if (Vix::VixAudioTrack* track = m_track.get()) track->SetVolume(v, 0.5f);
}

}  // namespace Tarn::Puzzles::Radio
