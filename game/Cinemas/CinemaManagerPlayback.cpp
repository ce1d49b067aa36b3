// CinemaManager, second half: playing a prepared cinema, its timed items and its end.
#include <utility>

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/render/SystemInfo.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Cinemas/CinemaManager.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/LoadManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::Cinemas {

namespace {
// Only its address is used, as the key of the listeners put on m_onVideoEnd; the value is not
// read.
const char kEndKey = 0;
}  // namespace

// ---- playing

void CinemaManager::Play(const std::string& key, float fadeOutDuration, const Callback& fnComplete) {
    EnterCinemaView();
    // Drops the listeners of the cinema before, so that this clip's end does not run their end
    // handling.
    m_onVideoEnd.Clear();
    ShowCinema();
    auto playback = std::make_shared<Playback>();
    playback->key = key;
    playback->fnComplete = fnComplete;
    playback->fadeOutDuration = fadeOutDuration;
    // From here on a late load callback of an earlier Play finds another playback in m_playback,
    // and StartPlayer ignores it.
    m_playback = playback;
    m_fadeOutPoint.Dispose();

    Engine::VideoPlayer* player = m_videoPlayer.get();
    auto it = m_videos.find(key);
    bool loaded = it != m_videos.end() && it->second->Status == CinemaStatus::Loaded;
    if (player && loaded) {
        StartPlayer(playback);
    } else {
        // Takes the previous clip off the player while this one loads. A player in this branch
        // means loaded is false, so an end iterator is not dereferenced.
        if (player && (!loaded || player->clip() != it->second->Clip)) player->SetClip(nullptr);
        Engine::Ref<CinemaManager> self = this;
        LoadCore(
            key,
            [self, playback] {
                if (CinemaManager* m = self.get()) m->StartPlayer(playback);
            },
            [self, playback] {
                if (CinemaManager* m = self.get()) m->EndPlayback(playback);
            });
    }
    // Has to follow the Clear above, which would drop the end listener. A load that fails at once
    // needs that listener too, for EndPlayback's deferred invoke.
    RegisterCinemaTimeEvents(playback);
}

void CinemaManager::StartPlayer(const std::shared_ptr<Playback>& playback) {
    if (playback != m_playback || playback->over) return;  // a later Play took over
    Engine::VideoPlayer* player = m_videoPlayer.get();
    auto it = m_videos.find(playback->key);
    // The entry may be gone or without a clip by the time the load reports; ending through
    // EndPlayback still runs the completion.
    if (!player || it == m_videos.end() || !it->second->Clip) {
        EndPlayback(playback);
        return;
    }
    player->SetClip(it->second->Clip);
    player->Play();
    playback->started = true;
    // The headless runs' trace of the clip: what plays, and below, the video time it ends at.
    Engine::Debug::Log(Engine::Format("[CinemaManager] Play {0}: {1:F2} s at {2} fps", playback->key,
                                      player->length(), it->second->Clip->frameRate()),
                       this);
    RegisterFadeOutPoint(playback);
}

Engine::Task<void> CinemaManager::Play_AwaitCinemaEnd(std::string key, float fadeOutDuration) {
    Engine::TaskCompletionSource<void> done;
    Play(key, fadeOutDuration, nullptr);
    // Added after Play, because Play clears m_onVideoEnd and an earlier listener would be lost.
    // Stop and EndPlayback invoke the same list, so they resume the caller too.
    m_onVideoEnd.Add(Engine::Callback<>::Make(this, &kEndKey, [done]() mutable { done.TrySetResult(); }));
    co_await done.GetTask();
}

Engine::Rx::Observable<double> CinemaManager::VideoClock() const {
    Engine::Ref<Engine::VideoPlayer> player = m_videoPlayer;
    return Engine::Rx::EveryUpdate()
        .Select([player](int64_t) {
            const Engine::VideoPlayer* p = player.get();
            return p ? p->time() : 0.0;
        })
        .DistinctUntilChanged();
}

Engine::Rx::Observable<double> CinemaManager::ClockAt(double delay) const {
    // First ends the stream after one match, so an item does not repeat if the time goes back.
    // With delay 1.5 and samples 1.48 and 1.52 it fires at 1.52.
    return VideoClock().First([delay](double t) { return t >= delay; });
}

void CinemaManager::RegisterCinemaTimeEvents(const std::shared_ptr<Playback>& playback) {
    // Each Play starts from an empty list; a key without a row adds no items but still gets the
    // end listener below.
    RemoveAllSubscribes();
    auto row = CinemaInfo().find(playback->key);
    if (row != CinemaInfo().end()) {
        const Cinemas::CinemaInfo& info = row->second;
        Engine::Ref<CinemaManager> self = this;
        for (const CinemaOSInfo& os : info.StaticOS) {
            if (os.Key.empty()) continue;
            std::string key = os.Key;
            m_subscribes.push_back(ClockAt(os.Delay).Subscribe([self, key](double) {
                if (CinemaManager* m = self.get()) m->ShowText(key);
            }));
        }
        for (const DynamicTextInfo& text : info.DynamicOS) {
            m_subscribes.push_back(ClockAt(text.Delay).Subscribe([self, text](double) {
                if (CinemaManager* m = self.get()) m->ShowDynamicText(text);
            }));
        }
        for (const std::shared_ptr<Utilities::CinemaAudioEvent>& audio : info.AudioEvents) {
            if (!audio || audio->eventName.empty()) continue;
            std::shared_ptr<Utilities::CinemaAudioEvent> sender = audio;
            m_subscribes.push_back(ClockAt(audio->delay).Subscribe([sender](double) { sender->Trigger(); }));
        }
        for (const CinemaSoundInfo& sound : info.Sounds) {
            if (sound.SoundKey.empty()) continue;
            std::string key = sound.SoundKey;
            m_subscribes.push_back(ClockAt(sound.Time).Subscribe([key](double) {
                Vix::VixAudioManager::I()->Sound().PlayOneShot(key, -1);
            }));
        }
    }
    Engine::Ref<CinemaManager> self = this;
    m_onVideoEnd.Add(Engine::Callback<>::Make(this, &kEndKey, [self, playback] {
        if (CinemaManager* m = self.get()) {
            playback->over = true;
            const Engine::VideoPlayer* player = m->m_videoPlayer.get();
            Engine::Debug::Log(Engine::Format("[CinemaManager] End {0} at {1:F2} s", playback->key,
                                              player ? player->time() : 0.0),
                               m);
            // With a fade-out the end handling belongs to the fade-out point; here only the hiding
            // is left.
            if (playback->fadeOutDuration <= 0) m->OnCinemaEnd(playback);
            m->HideCinema();
            // fnComplete may have called Play, and the newer playback has to stay in m_playback.
            if (m->m_playback == playback) m->m_playback.reset();
        }
    }));
}

// The fade-out point needs the clip's length, known once the clip is on the player.
void CinemaManager::RegisterFadeOutPoint(const std::shared_ptr<Playback>& playback) {
    m_fadeOutPoint.Dispose();
    Engine::VideoPlayer* player = m_videoPlayer.get();
    if (playback->fadeOutDuration <= 0 || !player) return;
    Engine::Debug::Log(Engine::Format("[CinemaManager] {0} fades out {1:F2} s before its end", playback->key,
                                      playback->fadeOutDuration),
                       this);
    // A 30 s clip with a 2 s fade-out gives 28, and the first sample above 28 ends the items. A
    // fade-out longer than the clip gives a negative point, so the first sample fires it.
    double point = player->length() - playback->fadeOutDuration;
    Engine::Ref<CinemaManager> self = this;
    // Kept apart from m_subscribes: for a loaded clip Play starts the player first, and
    // RegisterCinemaTimeEvents then empties that list, which would drop this point.
    m_fadeOutPoint =
        VideoClock().First([point](double t) { return t > point; }).Subscribe([self, playback](double) {
            if (CinemaManager* m = self.get()) m->OnCinemaEnd(playback);
        });
}

void CinemaManager::OnCinemaEnd(const std::shared_ptr<Playback>& playback) {
    if (playback->ended) return;
    // Set before fnComplete so that a nested call returns at once; the completion runs once per
    // playback, whichever of the fade-out point, the clip's end or EndPlayback comes first.
    playback->ended = true;
    if (playback->fnComplete) playback->fnComplete();
    UnloadVideo(playback->key);
    RemoveAllSubscribes();
}

// Ends a cinema that cannot play (its clip did not load, its player was stopped) the way the
// clip's end would: the end handling, the hiding, and whoever waits for the end.
void CinemaManager::EndPlayback(const std::shared_ptr<Playback>& playback) {
    if (playback->over) return;
    OnCinemaEnd(playback);
    m_fadeOutPoint.Dispose();
    // Later in the frame: a failure can come inside Play, before anyone waits for the end.
    Engine::Ref<CinemaManager> self = this;
    Engine::World::Get().CallLater(
        [self, playback] {
            CinemaManager* m = self.get();
            if (!m || playback->over) return;
            // After a newer Play the list holds that cinema's listeners, and invoking it would end
            // the wrong one.
            if (playback == m->m_playback)
                m->m_onVideoEnd.Invoke();
            else
                playback->over = true;
        },
        Engine::DeferTo::ThisFrame, this);
}

void CinemaManager::Stop() {
    std::shared_ptr<Playback> playback = std::move(m_playback);
    m_playback.reset();
    Engine::VideoPlayer* player = m_videoPlayer.get();
    if (!playback && !(player && player->isPlaying())) return;
    Engine::Debug::Log("[CinemaManager] Stop" + (playback ? " " + playback->key : std::string()), this);
    // Both flags come before the Invoke below: the playback's own end listener runs there too, and
    // ended makes OnCinemaEnd return without calling fnComplete, while over cancels a pending
    // EndPlayback.
    if (playback) playback->ended = playback->over = true;
    RemoveAllSubscribes();
    m_fadeOutPoint.Dispose();
    ResetPlayer();
    HideCinema();
    m_onVideoEnd.Invoke();
    m_onVideoEnd.Clear();
}

void CinemaManager::RemoveAllSubscribes() {
    // Moved out first, so m_subscribes is already empty while the subscriptions are disposed.
    std::vector<Engine::Rx::Subscription> subscribes = std::move(m_subscribes);
    m_subscribes.clear();
    for (const Engine::Rx::Subscription& s : subscribes) s.Dispose();
}

}  // namespace Tarn::Cinemas
