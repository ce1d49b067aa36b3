#pragma once
// One-shot video players over the engine's video player: prepare from a URL or a clip, start
// once prepared, report progress and time as text, call back at the end and then remove the
// whole object. The companion audio source plays, pauses and stops with the video.
//
// A playback error removes the object without calling the finished callback. An end notice
// whose frame is below the frame count is ignored.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace Basalt::Video {

class BaseVideoPlayer : public Engine::MonoBehaviour {
public:
    using Action = std::function<void()>;
    std::string_view GetTypeName() const override { return "BaseVideoPlayer"; }

    Engine::Ref<Engine::VideoPlayer> m_videoPlayer;
    Engine::Ref<Engine::AudioSource> m_audioSource;
    bool m_isDebug = false;

    void Awake() override;
    void OnDestroy() override;

    void PrepareByUrl(const std::string& url);
    // A path without a clip prepares without one; the video player then does nothing.
    void PrepareByClip(const std::string& path);
    void PrepareByClip(std::shared_ptr<Engine::VideoClip> clip);

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    const std::string& TotalTime() const { return m_totalTimeString; }
    std::string NowTime() const;
    // The frame shown over the frame count, 0 to 1.
    float Progress() const;

    void SetFinishedCallack(Action callback) { m_finishedCallback = std::move(callback); }
    void SetClickedCallack(Action callback) { m_clickedCallback = std::move(callback); }

    static void Reflect(Engine::TypeBuilder<BaseVideoPlayer>& t);

protected:
    void Subscribe();
    void OnPrepareCompleted(Engine::VideoPlayer* player);
    void OnLoopPointReached(Engine::VideoPlayer* player);
    void OnSeekCompleted(Engine::VideoPlayer* player);
    void OnErrorReceived(Engine::VideoPlayer* player, const std::string& message);
    void Prepare(Engine::VideoSource source);

    bool m_isPlaying = false;
    std::string m_totalTimeString;
    Action m_finishedCallback;
    Action m_clickedCallback;
    Engine::Ref<Engine::VideoPlayer> m_subscribed;
};

inline const Engine::RegisterComponent<BaseVideoPlayer> kBaseVideoPlayerComponent;

}  // namespace Basalt::Video
