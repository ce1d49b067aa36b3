#pragma once
// Cut-scene videos. Loads the clips of the cinema table through the load queue, prepares the
// video player, plays a clip in the cinema view and, while it plays, fires the cinema's timed
// items against the video clock: texts, dynamic texts, audio events and one-shot sounds.
//
// The clock is the player's time in seconds, sampled once per frame (after-update phase) and
// passed on only when it changed; each item acts once, at the first sample that satisfies it,
// items registered earlier first. With a fade-out duration the items stop and the clip entry is
// forgotten that long before the clip's end; at the clip's end the cinema is hidden.
//
// Where this differs from the plain reading, on purpose:
// - Every Prepare keeps its own completion: a prepare of another clip meanwhile (a look-ahead)
//   does not drop it; the waiting one prepares its clip again once the other is done.
// - A clip that fails to load, or a key missing from the table, ends the cinema with an error
//   line: Prepare_Async and Play_AwaitCinemaEnd complete and the cinema is hidden.
// - Play_AwaitCinemaEnd also completes when the player is stopped from outside.
// - Play of a cinema that is not prepared yet registers its fade-out point once the clip is on
//   the player, and Play never starts a clip other than the cinema's own.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subscription.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Cinemas/Cinema.h"
#include "game/Cinemas/CinemaInfo.h"
#include "game/Cinemas/CinemaSoundInfo.h"
#include "game/View/View.h"

namespace Tarn::Cinemas {

class CinemaManager : public Basalt::ManagerBase<CinemaManager> {
public:
    using Callback = std::function<void()>;

    std::string_view GetTypeName() const override { return "CinemaManager"; }

    // Switches the two video-count log lines on.
    bool IS_DEBUG = false;

    // Every row of the branch's cinema table by key, built at the first call and kept.
    const std::map<std::string, Cinemas::CinemaInfo>& CinemaInfo();

    void Load(const std::string& key, const Callback& onLoaded);
    void Prepare(const std::string& key, const Callback& onPrepared);
    Engine::Task<void> Prepare_Async(std::string key);
    void Play(const std::string& key, float fadeOutDuration, const Callback& fnComplete);
    Engine::Task<void> Play_AwaitCinemaEnd(std::string key, float fadeOutDuration);
    void PreloadCinemaSounds(const std::string& key);
    // The cinema's sounds, or none for a key that is not in the table.
    const std::vector<CinemaSoundInfo>* GetCinemaSounds(const std::string& key);
    void UnloadVideo(const std::string& key);
    void ShowCinema();
    void HideCinema();
    void ResetPlayer();
    // Ends the running cinema without its end (no completion, no End message): the player stops
    // and resets, its texts are dropped and it is hidden; whoever awaits the end resumes. Used
    // when the session that played it ends. Nothing when no cinema runs.
    void Stop();

    // The load state of a key's clip; none when it has no entry.
    std::optional<CinemaStatus> StatusOf(const std::string& key) const;
    Engine::VideoPlayer* Player() const { return m_videoPlayer.get(); }
    // The view cinemas play in; null when the scene gives none.
    View* CinemaView() const { return m_view.get(); }
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return m_renderTexture; }
    bool IsShown() const;

    void Start() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<CinemaManager>& t);

protected:
    void SingletonAwakened() override;
    void SingletonDestroyed() override;

private:
    // What one Play keeps: its key, its completion, and whether its end has been handled.
    struct Playback {
        std::string key;
        Callback fnComplete;
        float fadeOutDuration = 0;
        bool started = false;  // the player was told to play this clip
        bool ended = false;    // OnCinemaEnd ran
        bool over = false;     // the clip's end (or its abort) was handled
    };

    void SetupPreferRTFormat();
    void FitScreenImage();
    void OnPlayerPrepared(Engine::VideoPlayer* player);
    void OnPlayerEnd(Engine::VideoPlayer* player);
    void FailLoad(const std::string& key, const std::shared_ptr<Cinema>& entry);
    void LoadCore(const std::string& key, const Callback& onLoaded, const Callback& onFailed);
    void PrepareCore(const std::string& key, const Callback& onPrepared);
    void StartPlayer(const std::shared_ptr<Playback>& playback);
    void RegisterCinemaTimeEvents(const std::shared_ptr<Playback>& playback);
    void RegisterFadeOutPoint(const std::shared_ptr<Playback>& playback);
    void OnCinemaEnd(const std::shared_ptr<Playback>& playback);
    void EndPlayback(const std::shared_ptr<Playback>& playback);
    void RemoveAllSubscribes();
    // The video clock: the player's time, once per frame, only when it changed.
    Engine::Rx::Observable<double> VideoClock() const;
    Engine::Rx::Observable<double> ClockAt(double delay) const;

    // Where the cinema meets the views and the in-game UI.
    void EnterCinemaView();
    void ShowText(const std::string& key);
    void ShowDynamicText(const DynamicTextInfo& info);

    std::shared_ptr<View> m_view;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::VideoPlayer> m_videoPlayer;
    Engine::Ref<Engine::RawImage> m_rawImage;
    std::shared_ptr<Engine::RenderTexture> m_renderTexture;
    int m_renderTextureWidth = 1280;
    int m_renderTextureHeight = 720;

    std::optional<std::map<std::string, Cinemas::CinemaInfo>> m_info;
    std::map<std::string, std::shared_ptr<Cinema>> m_videos;
    // Per loading clip: who to tell when it does not arrive.
    std::map<std::string, std::shared_ptr<std::vector<Callback>>> m_failures;
    Engine::ListenerList<> m_onPrepared{Engine::WalkRule::Live};
    Engine::ListenerList<> m_onVideoEnd{Engine::WalkRule::Live};
    std::vector<Engine::Rx::Subscription> m_subscribes;
    Engine::Rx::Subscription m_fadeOutPoint;
    std::shared_ptr<Playback> m_playback;
    std::weak_ptr<Engine::VideoClip> m_lastPrepared;  // the clip of the preparation just reported
};

}  // namespace Tarn::Cinemas
