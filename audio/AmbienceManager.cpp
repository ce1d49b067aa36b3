/*
 * Keeps one looping track per key on the audio manager's ambience channel. Join adds an entry,
 * Leave and Clear fade tracks out and drop their entries, and Change replaces all the beds with
 * one. A handler joins in Start and leaves in OnDestroy, so the bed follows the object's lifetime.
 * Join and Leave each rebuild the key from the environment, so its sound and volume must not
 * change in between.
 */
#include "audio/AmbienceManager.h"

#include "audio/AmbienceEnviroment.h"
#include "audio/AmbienceHandler.h"
#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/reflection/Registration.h"

namespace Vix {

std::string AmbienceEnviroment::Key() const {
    return Engine::Format("{0} : {1}", Sound, Volume);
}

void AmbienceEnviroment::Reflect(Engine::TypeBuilder<AmbienceEnviroment>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("Sound", &AmbienceEnviroment::Sound);
    t.Field("Volume", &AmbienceEnviroment::Volume);
}

namespace {
VixAudioManager* Audio() {
    // IsDestroyed is asked first so that I() is not called once the singleton is gone; callers
    // take null as no audio.
    return VixAudioManager::IsDestroyed() ? nullptr : VixAudioManager::I();
}
}  // namespace

void AmbienceManager::Join(const AmbienceEnviroment& env, float fadeTime, const Engine::Transform* target) {
    const std::string key = env.Key();
    // A second Join would replace the first track's entry, and nothing here could stop that loop
    // any more.
    if (m_activeAmbiences.contains(key)) {
        Engine::Debug::LogWarning("Join enviroment '" + env.Sound + "' is duplicated");
        return;
    }
    VixAudioManager* audio = Audio();
    if (!audio) return;
    VixAudioManager::Report({"AmbienceJoin", key, Engine::Format("fade {0}", fadeTime)});
    VixAudioPlayer& channel = audio->Ambience();
    // The entry is made whatever the channel returns, which is why Leave and Clear test the track
    // before stopping it.
    m_activeAmbiences[key] = target ? channel.PlayIn3DLoop(env.Sound, target, fadeTime, env.Volume)
                                    : channel.PlayLoop(env.Sound, fadeTime, env.Volume);
}

void AmbienceManager::Leave(const AmbienceEnviroment& env, float fadeTime) {
    const std::string key = env.Key();
    auto it = m_activeAmbiences.find(key);
    if (it == m_activeAmbiences.end()) {
        Engine::Debug::LogWarning("Try to leave enviroment '" + key + "' is not exist");
        return;
    }
    VixAudioManager::Report({"AmbienceLeave", key, Engine::Format("fade {0}", fadeTime)});
    if (VixAudioManager* audio = Audio(); audio && it->second)
        audio->Ambience().StopLoop(it->second, fadeTime);
    // The entry goes even when audio is gone, so the same bed can be joined again.
    m_activeAmbiences.erase(it);
}

void AmbienceManager::Clear(float fadeTime) {
    const float fade = fadeTime > 0 ? fadeTime : kDefaultFadeTime;
    VixAudioManager::Report({"AmbienceClear", "", Engine::Format("fade {0}", fade)});
    if (VixAudioManager* audio = Audio())
        for (const auto& [key, track] : m_activeAmbiences)
            if (track) audio->Ambience().StopLoop(track, fade);
    m_activeAmbiences.clear();
}

void AmbienceManager::Change(const AmbienceEnviroment& env, float fadeTime) {
    // Clear must come first, or it would stop the new bed too. With fadeTime 0 the old beds still
    // fade over 1 second, while Join gets the 0 as given.
    Clear(fadeTime);
    Join(env, fadeTime);
}

void AmbienceHandler::Start() {
    if (!ambience || ambience->Sound.empty()) return;
    AmbienceManager::I()->Join(*ambience, AmbienceManager::kDefaultFadeTime, transform());
    // Stays false for an object without a sound, so OnDestroy does not try to leave a bed it never
    // asked for.
    m_joined = true;
}

void AmbienceHandler::OnDestroy() {
    if (!m_joined || !ambience || AmbienceManager::IsDestroyed()) return;
    if (AmbienceManager* manager = AmbienceManager::I())
        manager->Leave(*ambience, AmbienceManager::kDefaultFadeTime);
}

void AmbienceHandler::Reflect(Engine::TypeBuilder<AmbienceHandler>& t) {
    t.Field("ambience", &AmbienceHandler::ambience);
}

}  // namespace Vix

template struct Engine::AutoRegister<Vix::AmbienceEnviroment>;
template struct Engine::RegisterComponent<Vix::AmbienceManager>;
template struct Engine::RegisterComponent<Vix::AmbienceHandler>;
