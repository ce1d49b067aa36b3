/*
 * Runs one audio instruction. Execute wraps Perform, which checks the action, reports it to the
 * audio manager and then dispatches it to the music, sound or ambience side. Exceptions end in
 * Execute as log lines built with ToString, so they do not reach the caller. Reflect registers the
 * data fields by name.
 */
#include "game/Utilities/VixAudios/AudioEvent.h"

#include <exception>

#include "audio/AmbienceManager.h"
#include "audio/BGMManager.h"
#include "audio/VixAudioManager.h"
#include "audio/VixMusicPlayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Tarn::Utilities {

namespace {
// Action can hold a stored number that has no enumerator, so the value is looked up in the
// reflection entries: 10 is known, 12 matches no entry, and 0 is found but rejected as Unknown.
bool IsKnown(AudioAction action) {
    for (const auto& entry : Engine::EnumInfo<AudioAction>::entries)
        if (entry.value == action) return action != AudioAction::Unknown;
    return false;
}
}  // namespace

std::string AudioEvent::ToString() const {
    return Engine::Format("called by {0}, {1} {2}", ListeningEvent, Engine::EnumToString(Action), Key);
}

void AudioEvent::Execute() {
    try {
        Perform();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[AudioEvent] " + ToString() + ": " + e.what());
    } catch (...) {
        Engine::Debug::LogError("[AudioEvent] " + ToString() + ": an unknown fault");
    }
}

void AudioEvent::Perform() {
    // Checked before the report, so an unknown action is logged but not passed to the hook.
    if (!IsKnown(Action)) {
        Engine::Debug::LogError("Trigger an unknown event");
        return;
    }
    std::string detail = Engine::Format("volume {0}, fade {1}", CrossParam.Volume, CrossParam.FadeTime);
    if (Ambient) detail += ", ambient " + Ambient->Key();
    // The report goes out before the action is carried out, so an instruction that fails further
    // down has already been reported.
    Vix::VixAudioManager::I()->Execute(std::string(Engine::EnumToString(Action)), Key, detail);

    const float fade = CrossParam.FadeTime;
    const float volume = CrossParam.Volume;
    // Gives the environment, or logs its absence and gives null, which makes the ambience cases
    // below skip their call. Ambient keeps the ownership.
    auto ambience = [this](const char* what) -> const Vix::AmbienceEnviroment* {
        if (!Ambient)
            Engine::Debug::LogError(std::string("[AudioEvent] ") + what +
                                    " without an environment: " + ToString());
        return Ambient.get();
    };
    Vix::VixAudioManager* audio = Vix::VixAudioManager::I();
    switch (Action) {
        case AudioAction::PlayBGM:
            Vix::BGMManager::I()->PlayBGM(Key, fade, volume);
            break;
        case AudioAction::SetVolumeBGM:
            Vix::BGMManager::I()->SetFlowVolume(fade, volume);
            break;
        case AudioAction::CrossBGM:
            // No fade is passed, so FadeTime shows up in the report but does not affect this
            // action.
            Vix::BGMManager::I()->CrossBGM(Key, volume);
            break;
        case AudioAction::VertMixBGM:
            Vix::BGMManager::I()->VerticalMixBGM(Key, fade, volume);
            break;
        case AudioAction::VertMixBGM_New:
            Vix::BGMManager::I()->VerticalMixBGM_Naive(Key, fade, volume);
            break;
        case AudioAction::StopBGM:
            Vix::BGMManager::I()->StopBGM(fade);
            break;
        case AudioAction::PlayStinger:
            // Stingers play through the music player and effects through the sound player; both
            // take the key alone, without volume or fade.
            audio->Music().PlayOneShot(Key);
            break;
        case AudioAction::PlaySFX:
            audio->Sound().PlayOneShot(Key);
            break;
        case AudioAction::JoinAmbience:
            if (const auto* env = ambience("JoinAmbience")) Vix::AmbienceManager::I()->Join(*env, fade);
            break;
        case AudioAction::LeaveAmbience:
            if (const auto* env = ambience("LeaveAmbience")) Vix::AmbienceManager::I()->Leave(*env, fade);
            break;
        case AudioAction::ClearAmbience:
            // Clears with a fixed 0 instead of the record's fade, and needs no environment.
            Vix::AmbienceManager::I()->Clear(0);
            break;
        case AudioAction::ChangeAmbience:
            if (const auto* env = ambience("ChangeAmbience")) Vix::AmbienceManager::I()->Change(*env, fade);
            break;
        case AudioAction::EnviromentMixer:
            audio->SetEnviormentMixer(Key);
            break;
        case AudioAction::PlayLoopSFX:
            // The last two arguments are fixed, so CrossParam does not affect a loop.
            audio->Sound().PlayLoop(Key, 0, 1);
            break;
        case AudioAction::StopLoopSFX: {
            auto tracks = audio->Sound().SearchExistTrack(Key);
            // A key without a playing track is no error; there is nothing to stop.
            if (!tracks || tracks->empty()) break;
            if (tracks->size() >= 2)
                Engine::Debug::LogWarning(
                    Engine::Format("StopLoopSFX: {0} has {1} tracks", Key, tracks->size()));
            // Stops each track found under the key, including the case of several that was just
            // warned about.
            for (const auto& track : *tracks) audio->Sound().StopLoop(track);
            break;
        }
        // IsKnown has already turned this value away; the case completes the switch.
        case AudioAction::Unknown:
            break;
    }
}

}  // namespace Tarn::Utilities

namespace Tarn::Utilities {

void AudioEvent::Reflect(Engine::TypeBuilder<AudioEvent>& t) {
    t.Field("ListeningEvent", &AudioEvent::ListeningEvent);
    // Stored as its number, so changing an enumerator's value would change the meaning of existing
    // data.
    t.Field("Action", &AudioEvent::Action).EnumsAsNumbers();
    t.Field("Key", &AudioEvent::Key);
    t.Field("Ambient", &AudioEvent::Ambient);
    t.Field("CrossParam", &AudioEvent::CrossParam);
}

}  // namespace Tarn::Utilities
