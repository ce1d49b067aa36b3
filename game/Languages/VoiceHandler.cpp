#include "game/Languages/VoiceHandler.h"

#include <exception>

#include "audio/VixAudioManager.h"
#include "audio/VixAudioPlayer.h"
#include "audio/VixAudioSetting.h"
#include "audio/VixLipSyncBroadcaster.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace Tarn::Languages {

Vix::VixAudioPlayer& VoiceHandler::voicePlayer() {
    return Vix::VixAudioManager::I()->Voice();
}

// The branch's setting as the audio library was built with it (start-up builds it before any text
// shows); none before, and the table is tried again on the next line.
const Vix::VixAudioSetting* VoiceHandler::audioSetting() {
    Vix::VixAudioManager* audio = Vix::VixAudioManager::I();
    return audio ? audio->Setting() : nullptr;
}

// A text key listed twice is a fault of the setting: it is logged, and the first pair speaks.
void VoiceHandler::BuildTable() {
    if (m_isTableBuilt) return;
    const Vix::VixAudioSetting* setting = audioSetting();
    if (!setting) return;  // tried again on the next line
    m_isTableBuilt = true;
    for (const Vix::LanguageVoicePair& pair : setting->LangVoicePairs) {
        if (!m_dataDict.emplace(pair.languageKey, pair.voiceAudioKey).second)
            Engine::Debug::LogError("[VoiceHandler] LangVoicePairs lists the text key " + pair.languageKey +
                                    " twice; it keeps the voice " + m_dataDict[pair.languageKey] + ", not " +
                                    pair.voiceAudioKey);
    }
}

std::string VoiceHandler::GetVoiceKey(std::string_view osKey) {
    BuildTable();
    auto it = m_dataDict.find(std::string(osKey));
    return it == m_dataDict.end() ? std::string() : it->second;
}

bool VoiceHandler::IsPlaying() const {
    return OwnsCurrent() && m_curTrack->IsPlaying();
}

float VoiceHandler::Play(std::string_view osKey, Engine::Transform* sender) {
    // A fault of the audio content must not break the text that asked for the line.
    try {
        const std::string key(osKey);
        const std::string voiceKey = GetVoiceKey(key);
        if (voiceKey.empty()) return 0;
        return PlayLine(key, voiceKey, sender);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[VoiceHandler] the voice of " + std::string(osKey) +
                                " did not play: " + e.what());
        return 0;
    }
}

float VoiceHandler::PlayLine(const std::string& osKey, const std::string& voiceKey,
                             Engine::Transform* sender) {
    Vix::VixAudioPlayer& player = voicePlayer();
    // A line still waiting out its key's delay is not playing yet, but would start over the new one.
    if (OwnsCurrent()) player.StopLoop(m_curTrack, k_fastFadeout);
    m_curTrack =
        sender ? player.PlayOnceIn3D(voiceKey, sender, 0, 1) : player.PlayOneShotWithSrc(voiceKey, 0, 1);
    Vix::VixAudioTrack* track = m_curTrack.get();
    m_curGeneration = track ? track->Generation() : 0;
    Vix::VixLipSyncBroadcaster* lipSync = Vix::VixLipSyncBroadcaster::I();
    // A 3-D play of a key without clips still hands back a track, which plays nothing.
    if (!track || !track->Clip()) {
        if (lipSync) lipSync->StopLipSync();
        Engine::Debug::LogWarning("VoiceHandler.Play: Play voice failed. voice key: " + osKey);
        return 0;
    }
    if (lipSync) lipSync->PlayLipSync(voiceKey, track->Clip());
    OnPlayVoice.Invoke(m_curTrack);
    return track->Clip()->length();
}

// The current line's track, while the voice channel still holds it for that line.
bool VoiceHandler::OwnsCurrent() const {
    const Vix::VixAudioTrack* track = m_curTrack.get();
    Vix::VixAudioManager* audio = Vix::VixAudioManager::I();
    return track && audio && track->Player() == &audio->Voice() && track->Generation() == m_curGeneration;
}

void VoiceHandler::Stop() {
    // A track handed back since is refused by the channel, with its log line.
    if (m_curTrack.get())
        if (Vix::VixAudioManager* audio = Vix::VixAudioManager::I()) audio->Voice().StopLoop(m_curTrack);
    // Nothing to rest before any line started a mouth (and no broadcaster made for it).
    if (Vix::VixLipSyncBroadcaster::IsAwakened() && !Vix::VixLipSyncBroadcaster::IsDestroyed())
        Vix::VixLipSyncBroadcaster::I()->StopLipSync();
}

}  // namespace Tarn::Languages
