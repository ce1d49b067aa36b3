/*
 * Drives a video player and an optional audio source through one playback. Awake hooks the
 * player's events; a prepare call sets the source, and the prepared event starts playback and
 * works out the total time text. The end event calls the finished callback and destroys the
 * object, an error destroys it without that call, and OnDestroy unhooks the handlers. The playing
 * flag records the last Play, Pause or Stop call, not the player's own state.
 */
#include "framework/Video/BaseVideoPlayer.h"

#include <cstdint>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "framework/Utilities/StringHelper.h"

template struct Engine::RegisterComponent<Basalt::Video::BaseVideoPlayer>;

namespace Basalt::Video {

void BaseVideoPlayer::Awake() {
    Subscribe();
}

void BaseVideoPlayer::Subscribe() {
    Engine::VideoPlayer* v = m_videoPlayer.get();
    if (!v) return;
    // m_videoPlayer is public and can be reassigned later, so the player hooked here is remembered
    // for OnDestroy to unhook.
    m_subscribed = m_videoPlayer;
    v->prepareCompleted.Add(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnPrepareCompleted>(this));
    v->loopPointReached.Add(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnLoopPointReached>(this));
    v->seekCompleted.Add(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnSeekCompleted>(this));
    v->errorReceived.Add(
        Engine::Callback<Engine::VideoPlayer*, const std::string&>::Bind<&BaseVideoPlayer::OnErrorReceived>(
            this));
    // The audio source follows the video's seeks.
    if (m_audioSource) v->SetTargetAudioSource(m_audioSource.get());
}

void BaseVideoPlayer::OnDestroy() {
    Engine::VideoPlayer* v = m_subscribed.get();
    if (!v) return;
    // Each callback is rebuilt from the same method and object as in Subscribe; a handler added
    // there needs its counterpart here.
    v->prepareCompleted.Remove(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnPrepareCompleted>(this));
    v->loopPointReached.Remove(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnLoopPointReached>(this));
    v->seekCompleted.Remove(
        Engine::Callback<Engine::VideoPlayer*>::Bind<&BaseVideoPlayer::OnSeekCompleted>(this));
    v->errorReceived.Remove(
        Engine::Callback<Engine::VideoPlayer*, const std::string&>::Bind<&BaseVideoPlayer::OnErrorReceived>(
            this));
}

void BaseVideoPlayer::Prepare(Engine::VideoSource source) {
    if (!m_videoPlayer) return;
    m_videoPlayer->SetSource(source);
    m_videoPlayer->Prepare();
}

void BaseVideoPlayer::PrepareByUrl(const std::string& url) {
    if (!m_videoPlayer) return;
    m_videoPlayer->SetSource(Engine::VideoSource::Url);
    m_videoPlayer->SetUrl(url);
    Prepare(Engine::VideoSource::Url);
}

void BaseVideoPlayer::PrepareByClip(const std::string& path) {
    // The load result goes on unchecked, so a path that yields no clip still reaches the player as
    // an empty one.
    PrepareByClip(Engine::Resources::Load<Engine::VideoClip>(path));
}

void BaseVideoPlayer::PrepareByClip(std::shared_ptr<Engine::VideoClip> clip) {
    if (!m_videoPlayer) return;
    m_videoPlayer->SetSource(Engine::VideoSource::VideoClip);
    m_videoPlayer->SetClip(std::move(clip));
    Prepare(Engine::VideoSource::VideoClip);
}

void BaseVideoPlayer::Play() {
    if (m_videoPlayer) m_videoPlayer->Play();
    if (Engine::AudioSource* a = m_audioSource.get()) {
        // A paused source carries on from where it was, with the video.
        if (a->isPaused())
            a->UnPause();
        else
            a->Play();
    }
    // Set even when there is no video player, since the flag follows the call.
    m_isPlaying = true;
}

void BaseVideoPlayer::Pause() {
    if (m_videoPlayer) m_videoPlayer->Pause();
    if (m_audioSource) m_audioSource->Pause();
    m_isPlaying = false;
}

void BaseVideoPlayer::Stop() {
    if (m_videoPlayer) m_videoPlayer->Stop();
    if (m_audioSource) m_audioSource->Stop();
    m_isPlaying = false;
}

std::string BaseVideoPlayer::NowTime() const {
    // Without a player the time is 0, shown as "00:00".
    return StringHelper::GetMinuteSecondTime(m_videoPlayer ? static_cast<float>(m_videoPlayer->time())
                                                           : 0.0f);
}

float BaseVideoPlayer::Progress() const {
    // A frame count of 0 would divide by zero, so progress stays 0 until there are frames. Frame
    // 150 of 600 gives 0.25.
    if (!m_videoPlayer || m_videoPlayer->frameCount() == 0) return 0;
    return static_cast<float>(m_videoPlayer->frame()) / static_cast<float>(m_videoPlayer->frameCount());
}

void BaseVideoPlayer::OnPrepareCompleted(Engine::VideoPlayer* player) {
    // Preparing is enough to start playback; callers need no Play of their own. The total time
    // text is empty until this handler has run.
    Play();
    const double rate = player->frameRate();
    const double count = static_cast<double>(player->frameCount());
    // 1800 frames at 24 per second are 75 seconds, shown as "01:15"; a rate of 0 gives "00:00"
    // instead of a division by zero.
    const double seconds = rate > 0 ? count / rate : 0;
    m_totalTimeString = StringHelper::GetMinuteSecondTime(static_cast<float>(seconds));
    if (!m_isDebug) return;
    Engine::Debug::Log("OnPrepareCompleted");
    Engine::Debug::Log(Engine::Format("FrameRate: {0}", rate));
    Engine::Debug::Log(Engine::Format("FrameCount: {0}", player->frameCount()));
    Engine::Debug::Log(Engine::Format("Time: {0}", seconds));
}

void BaseVideoPlayer::OnLoopPointReached(Engine::VideoPlayer* player) {
    if (m_isDebug)
        Engine::Debug::Log(
            Engine::Format("OnLoopPointReached: {0}/{1}", player->frame(), player->frameCount()));
    // With 300 frames, a notice at frame 299 returns here and one at frame 300 goes on to finish.
    if (static_cast<int32_t>(player->frame()) != static_cast<int32_t>(player->frameCount())) return;
    // Called before the destroy request, so the callback can still use this player and its object.
    if (m_finishedCallback) m_finishedCallback();
    Engine::Object::Destroy(gameObject());
}

void BaseVideoPlayer::OnSeekCompleted(Engine::VideoPlayer* player) {
    if (m_isDebug) Engine::Debug::Log(Engine::Format("OnSeekCompleted: {0}", player->frame()));
}

void BaseVideoPlayer::OnErrorReceived(Engine::VideoPlayer*, const std::string& message) {
    // The message is logged only in debug mode, but the object is removed either way.
    if (m_isDebug) Engine::Debug::Log("OnErrorReceived: " + message);
    Engine::Object::Destroy(gameObject());
}

// Only the two references and the debug switch are registered; callbacks and playback state are
// set at run time.
void BaseVideoPlayer::Reflect(Engine::TypeBuilder<BaseVideoPlayer>& t) {
    t.Field("m_videoPlayer", &BaseVideoPlayer::m_videoPlayer);
    t.Field("m_audioSource", &BaseVideoPlayer::m_audioSource);
    t.Field("m_isDebug", &BaseVideoPlayer::m_isDebug);
}

}  // namespace Basalt::Video
