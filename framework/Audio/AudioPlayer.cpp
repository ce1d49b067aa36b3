/*
 * Turns each play into a coroutine that waits out the delay, builds a source on a new child
 * object, starts it and cleans up once the clip's length has passed. All the Play forms fill an
 * AudioInfo and meet in StartPlay. The routines share m_amount, which counts overlapping plays and
 * sets their priority. No list of plays is kept, so SetMute and Stop search the child objects
 * instead.
 */
#include "framework/Audio/AudioPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/async/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::AudioPlayer>;

namespace Basalt {

namespace {
// Appends everything below `t`, parents before their children, but not `t` itself.
void CollectUnder(Engine::Transform* t, std::vector<Engine::Transform*>& out) {
    for (Engine::Transform* child : t->Children()) {
        out.push_back(child);
        CollectUnder(child, out);
    }
}
}  // namespace

void AudioPlayer::SetMute(bool mute) {
    // Kept for sources made later: a mute set while a play waits for its delay still applies when
    // it starts.
    m_isMute = mute;
    for (Engine::AudioSource* s : gameObject()->GetComponentsInChildren<Engine::AudioSource>(true))
        s->SetMute(mute);
}

void AudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, float delay, Callback callback) {
    StartPlay({std::move(clip), isLoop, delay, -1, std::move(callback)});
}

void AudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, Callback callback) {
    Play(std::move(clip), false, 0.0f, std::move(callback));
}

void AudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, float delay, Callback callback) {
    Play(std::move(clip), false, delay, std::move(callback));
}

void AudioPlayer::Play(std::shared_ptr<Engine::AudioClip> clip, bool isLoop, Callback callback) {
    Play(std::move(clip), isLoop, 0.0f, std::move(callback));
}

void AudioPlayer::PlayByVolume(std::shared_ptr<Engine::AudioClip> clip, float volume, Callback callback) {
    StartPlay({std::move(clip), false, 0, volume, std::move(callback)});
}

void AudioPlayer::StartPlay(AudioInfo info) {
    // PlayRoutine reads the clip without a test, so null has to end here; the callback is then not
    // called.
    if (!info.Clip) return;
    StartCoroutine(PlayRoutine(Engine::Ref<AudioPlayer>(this), std::move(info)));
}

// The objects are found first and destroyed after, so the walk never meets a removed child.
void AudioPlayer::Stop() {
    std::vector<Engine::Transform*> under;
    CollectUnder(transform(), under);
    const std::string& own = gameObject()->name();
    // Spares objects that bear the player's own name.
    for (Engine::Transform* t : under)
        if (t->gameObject()->name() != own) Engine::Object::Destroy(t->gameObject());
}

// Static, with the player as a Ref and the info by value, so that the coroutine owns what it needs
// across its waits and can tell when the player is gone.
Engine::Routine AudioPlayer::PlayRoutine(Engine::Ref<AudioPlayer> self, AudioInfo info) {
    if (info.Delay > 0) co_await Engine::WaitForSeconds{info.Delay};
    if (!self) co_return;
    Engine::GameObject* go = Engine::GameObject::Create("Audio: " + info.Clip->name(), self->transform());
    auto* source = go->AddComponent<Engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetClip(info.Clip);
    source->SetLoop(info.IsLoop);
    // Read after the delay, so the player's volume at that moment counts.
    source->SetVolume(info.Volume > 0 ? info.Volume : self->m_volume);
    source->SetMute(self->m_isMute);
    // 0 is the highest priority: each overlapping play outranks the ones before it.
    source->SetPriority(std::max(0, 255 - self->m_amount));
    source->Play();
    if (info.Callback) info.Callback(source);
    // Raised only after the priority is set: the first play gets 255, a second overlapping one
    // 254, and from the 256th on it stays at 0.
    ++self->m_amount;
    // Stop may destroy the object during the wait, hence a Ref and the test after it.
    Engine::Ref<Engine::GameObject> object(go);
    co_await Engine::WaitForSeconds{info.Clip->length()};
    if (!info.IsLoop && object) Engine::Object::Destroy(object.get());
    // A looping play leaves the count too: a 3-second loop is counted for 3 seconds but sounds
    // until it is stopped.
    if (self) --self->m_amount;
}

void AudioPlayer::Reflect(Engine::TypeBuilder<AudioPlayer>& t) {
    t.Field("m_volume", &AudioPlayer::m_volume);
    t.Field("m_isMute", &AudioPlayer::m_isMute);
}

}  // namespace Basalt
