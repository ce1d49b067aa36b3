/*
 * Loads cinema clips by key, prepares them on one shared video player and shows its render texture
 * on a raw image. Prepare leads through PrepareCore to LoadCore when the clip is not there yet,
 * and back to PrepareCore once it is; the player's completion then reaches the waiting callback
 * through m_onPrepared. m_videos holds the entries by key, and m_failures holds the failure
 * callbacks of loads still running. Callbacks that may arrive late hold a Ref to the manager and
 * test it first.
 */
#include "game/Cinemas/CinemaManager.h"

#include <utility>

#include "audio/VixAudioManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"
#include "engine/reflection/Registration.h"
#include "engine/render/SystemInfo.h"
#include "game/Cinemas/CinemaDynamicText.h"
#include "game/Cinemas/CinemaSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/LoadManager.h"
#include "game/View/ViewManager.h"

namespace Tarn::Cinemas {

namespace {
const Engine::RegisterComponent<CinemaManager> kCinemaManagerComponent;
// The addresses of these two, not their values, are passed to Callback::Make together with the
// manager to mark prepare and load listeners. They must stay two separate objects so that the
// addresses differ.
const char kPreparedKey = 0;
const char kLoadedKey = 0;
}  // namespace

// ---- life

void CinemaManager::SingletonAwakened() {
    if (Engine::RawImage* image = m_rawImage.get()) image->gameObject()->SetActive(false);
    if (!m_renderTexture)
        m_renderTexture =
            std::make_shared<Engine::RenderTexture>(m_renderTextureWidth, m_renderTextureHeight);
    // May replace m_renderTexture with one of another format, so it has to run before the player
    // and the image are given the texture; otherwise they would keep the old one.
    SetupPreferRTFormat();
    if (Engine::VideoPlayer* player = m_videoPlayer.get()) player->SetTargetTexture(m_renderTexture);
    if (Engine::RawImage* image = m_rawImage.get()) image->SetTexture(m_renderTexture);
}

void CinemaManager::Start() {
    ManagerBase::Start();
    HideCinema();
    ResetPlayer();
    if (Engine::VideoPlayer* player = m_videoPlayer.get()) {
        // The player's events are passed on to the manager's own listener lists, m_onPrepared and
        // m_onVideoEnd, which the rest of the class uses.
        player->prepareCompleted.Add(
            Engine::Callback<Engine::VideoPlayer*>::Bind<&CinemaManager::OnPlayerPrepared>(this));
        player->loopPointReached.Add(
            Engine::Callback<Engine::VideoPlayer*>::Bind<&CinemaManager::OnPlayerEnd>(this));
    }
}

void CinemaManager::SingletonDestroyed() {
    RemoveAllSubscribes();
    m_fadeOutPoint.Dispose();
    ResetPlayer();
}

void CinemaManager::OnPlayerPrepared(Engine::VideoPlayer* player) {
    // Stored before the listeners run, because each compares this clip with its own to tell
    // whether the completion is meant for it.
    m_lastPrepared = player->clip();
    m_onPrepared.Invoke();
}

void CinemaManager::OnPlayerEnd(Engine::VideoPlayer*) {
    // Also runs the load callbacks that LoadCore held back while a video was playing.
    m_onVideoEnd.Invoke();
}

// A cinema whose player was stopped from outside (not paused) ends as if the clip had ended.
void CinemaManager::Update() {
    if (IsShown()) FitScreenImage();
    // The local copy keeps the playback alive through EndPlayback, even if m_playback is changed
    // meanwhile.
    std::shared_ptr<Playback> playback = m_playback;
    if (!playback || !playback->started || playback->over) return;
    Engine::VideoPlayer* player = m_videoPlayer.get();
    // A paused player is still prepared, so it passes this test and the cinema stays open. With no
    // player at all the playback is ended.
    if (player && (player->isPlaying() || player->isPrepared() || player->isPreparing())) return;
    Engine::Debug::LogWarning("[CinemaManager] the player of " + playback->key + " was stopped", this);
    EndPlayback(playback);
}

// The picture keeps its shape on any screen: the image is the largest rectangle of the render
// texture's shape that fits its parent, centred; what is around it shows the parent's backdrop.
void CinemaManager::FitScreenImage() {
    Engine::RawImage* image = m_rawImage.get();
    if (!image || !m_renderTexture || m_renderTexture->width() <= 0 || m_renderTexture->height() <= 0) return;
    // The canvas is brought up to date before the parent's rectangle is read; otherwise a resize
    // would be followed with the previous size.
    if (Engine::Canvas* canvas = m_canvas.get()) canvas->SyncRootGeometry();  // this frame's screen size
    Engine::RectTransform* rt = image->rectTransform();
    auto* parent = rt ? dynamic_cast<Engine::RectTransform*>(rt->parent()) : nullptr;
    if (!parent) return;
    const Engine::Rect area = parent->rect();
    if (area.width <= 0 || area.height <= 0) return;
    const float aspect =
        static_cast<float>(m_renderTexture->width()) / static_cast<float>(m_renderTexture->height());
    // Tries the full width first and falls back to the full height. For a 1920x1080 texture, a
    // 1600x1200 parent gives 1600x900, which fits; a 2400x1080 parent gives a height of 1350, too
    // tall, so the size becomes 1920x1080.
    Engine::Vector2 size(area.width, area.width / aspect);
    if (size.y > area.height) size = Engine::Vector2(area.height * aspect, area.height);
    // With both anchors on the same point the size delta is the size itself, and position zero
    // centres the image if its pivot is centred.
    rt->SetAnchorMin(Engine::Vector2(0.5f, 0.5f));
    rt->SetAnchorMax(Engine::Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(Engine::Vector2(0, 0));
    rt->SetSizeDelta(size);
}

// The render texture takes the first preferred format the device renders to.
void CinemaManager::SetupPreferRTFormat() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Cinema || !m_renderTexture) return;
    for (Engine::RenderTextureFormat format : branch->Cinema->preferredFormats) {
        // If the device supports none of the listed formats, the texture made earlier stays in
        // use.
        if (!Engine::SystemInfo::SupportsRenderTextureFormat(format)) continue;
        if (format != m_renderTexture->format())
            m_renderTexture = std::make_shared<Engine::RenderTexture>(
                m_renderTexture->width(), m_renderTexture->height(), m_renderTexture->depth(), format);
        // Stops at the first supported format even when the texture already has it, so a later
        // entry cannot override a preferred one.
        return;
    }
}

// ---- table

const std::map<std::string, Cinemas::CinemaInfo>& CinemaManager::CinemaInfo() {
    // The rows are copied on the first call and served from that copy afterwards, so the branch
    // should be loaded before anything asks for a cinema.
    if (m_info) return *m_info;
    m_info.emplace();
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (branch && branch->Cinema)
        for (const Cinemas::CinemaInfo* info : branch->Cinema->Infos())
            m_info->try_emplace(info->Key(), *info);
    return *m_info;
}

const std::vector<CinemaSoundInfo>* CinemaManager::GetCinemaSounds(const std::string& key) {
    const auto& infos = CinemaInfo();
    auto it = infos.find(key);
    if (it == infos.end()) {
        Engine::Debug::LogError("Cinema " + key + " is not exist!", this);
        return nullptr;
    }
    // Points into the stored table, so it is valid only as long as m_info is kept.
    return &it->second.Sounds;
}

void CinemaManager::PreloadCinemaSounds(const std::string& key) {
    const std::vector<CinemaSoundInfo>* sounds = GetCinemaSounds(key);
    if (!sounds) return;
    for (const CinemaSoundInfo& sound : *sounds) Vix::VixAudioManager::I()->PreloadAudio(sound.SoundKey);
}

// An empty result means there is no entry: the cinema was never requested, was unloaded, or failed
// to load.
std::optional<CinemaStatus> CinemaManager::StatusOf(const std::string& key) const {
    auto it = m_videos.find(key);
    if (it == m_videos.end()) return std::nullopt;
    return it->second->Status;
}

// ---- loading

void CinemaManager::Load(const std::string& key, const Callback& onLoaded) {
    LoadCore(key, onLoaded, nullptr);
}

// Starts a load for an unknown key, joins one that is running, or answers at once when the clip is
// there. A key without a row calls onFailed directly and leaves no entry behind.
void CinemaManager::LoadCore(const std::string& key, const Callback& onLoaded, const Callback& onFailed) {
    auto it = m_videos.find(key);
    if (it == m_videos.end()) {
        const auto& infos = CinemaInfo();
        auto row = infos.find(key);
        if (row == infos.end()) {
            Engine::Debug::LogError("[CinemaManager] Cinema " + key + " is not exist! It cannot be played.",
                                    this);
            if (onFailed) onFailed();
            return;
        }
        auto cinema = std::make_shared<Cinema>();
        if (onLoaded) cinema->OnLoaded.Add(Engine::Callback<>::Make(this, &kLoadedKey, onLoaded));
        // Those who wait for a clip that never arrives are told, so no cinema hangs.
        auto failed = std::make_shared<std::vector<Callback>>();
        if (onFailed) failed->push_back(onFailed);
        // Both maps are filled before the load starts, so a callback that comes at once, or a
        // second request for the same key, finds the entry.
        m_videos[key] = cinema;
        m_failures[key] = failed;
        Engine::Ref<CinemaManager> self = this;
        // Held weakly, so that UnloadVideo can drop the entry during a load; the late result then
        // finds nothing to lock and is ignored.
        std::weak_ptr<Cinema> weak = cinema;
        LoadManager::I()->Load(
            row->second.Path,
            [self, key, weak](const std::shared_ptr<Engine::Object>& asset) {
                CinemaManager* manager = self.get();
                std::shared_ptr<Cinema> entry = weak.lock();
                if (!manager || !entry) return;
                // An asset of another type gives null here and is treated as a failed load.
                entry->Clip = std::dynamic_pointer_cast<Engine::VideoClip>(asset);
                if (!entry->Clip) {
                    Engine::Debug::LogError("[CinemaManager] " + key + ": the asset is not a video clip",
                                            manager);
                    manager->FailLoad(key, entry);
                    return;
                }
                // Set before the listeners run: PrepareCore, called from one of them, must see
                // Loaded or it would ask for the clip again.
                entry->Status = CinemaStatus::Loaded;
                manager->m_failures.erase(key);
                Engine::VideoPlayer* player = manager->m_videoPlayer.get();
                if (player && player->isPlaying()) {
                    // While a video plays, the waiting callbacks are put off until it ends, since
                    // one of them may set a new clip on the shared player. The lambda holds the
                    // entry itself, so they still run if the key is unloaded first.
                    manager->m_onVideoEnd.Add(Engine::Callback<>::Make(
                        manager, &kLoadedKey, [entry] { entry->OnLoaded.Invoke(); }));
                } else {
                    entry->OnLoaded.Invoke();
                }
                if (manager->IS_DEBUG)
                    Engine::Debug::Log(
                        Engine::Format("# Cinema Load1: Video x {0}", manager->m_videos.size()), manager);
            },
            [self, key, weak] {
                CinemaManager* manager = self.get();
                std::shared_ptr<Cinema> entry = weak.lock();
                if (manager && entry) manager->FailLoad(key, entry);
            });
        return;
    }
    const std::shared_ptr<Cinema>& entry = it->second;
    switch (entry->Status) {
        case CinemaStatus::Loaded:
            Engine::Debug::Log("Is loaded, call on load method directly", this);
            // The callback runs inside this call, so callers must be ready for it before Load
            // returns.
            if (onLoaded) onLoaded();
            break;
        case CinemaStatus::Loading:
            Engine::Debug::Log("Is loading, call after load finshed", this);
            if (onLoaded) entry->OnLoaded.Add(Engine::Callback<>::Make(this, &kLoadedKey, onLoaded));
            // The list is there, because it is added together with the entry and removed only when
            // the entry is loaded, failed or unloaded.
            if (onFailed) m_failures[key]->push_back(onFailed);
            break;
        case CinemaStatus::NotLoad:
            Engine::Debug::LogError("Error : not load cinema shouldn't goes here", this);
            break;
    }
}

void CinemaManager::FailLoad(const std::string& key, const std::shared_ptr<Cinema>& entry) {
    Engine::Debug::LogError("[CinemaManager] the clip of " + key + " could not be loaded; the cinema ends.",
                            this);
    auto it = m_videos.find(key);
    // The comparison protects a newer entry stored under the same key. Erasing comes before the
    // callbacks, so one that calls Load starts a fresh attempt.
    if (it != m_videos.end() && it->second == entry) m_videos.erase(it);  // the next Load tries again
    auto f = m_failures.find(key);
    if (f == m_failures.end()) return;
    // The list is taken out of the map before it is walked; a callback that loads the same key
    // again then adds to a new list, not to the one being read.
    std::shared_ptr<std::vector<Callback>> failed = f->second;
    m_failures.erase(f);
    for (const Callback& fn : *failed) fn();
}

void CinemaManager::UnloadVideo(const std::string& key) {
    // Dropping the entry releases the manager's hold on the clip, which must happen before unused
    // assets are unloaded.
    m_videos.erase(key);
    m_failures.erase(key);
    Engine::Resources::UnloadUnusedAssets();
    if (IS_DEBUG) Engine::Debug::Log(Engine::Format("# Cinema Unload: Video x {0}", m_videos.size()), this);
}

// ---- preparing

void CinemaManager::Prepare(const std::string& key, const Callback& onPrepared) {
    PrepareCore(key, onPrepared);
}

// Calls itself again after a load or after another clip's completion, so each round starts from
// the current state of the entry and the player. onPrepared reports that waiting is over, not that
// a clip is ready: a failed load or a missing player calls it too.
void CinemaManager::PrepareCore(const std::string& key, const Callback& onPrepared) {
    auto it = m_videos.find(key);
    if (it == m_videos.end() || it->second->Status != CinemaStatus::Loaded) {
        Engine::Ref<CinemaManager> self = this;
        // A clip that cannot be loaded still answers, so that a waiting cinema start goes on.
        LoadCore(
            key,
            [self, key, onPrepared] {
                if (CinemaManager* m = self.get()) m->PrepareCore(key, onPrepared);
            },
            onPrepared);
        return;
    }
    std::shared_ptr<Engine::VideoClip> clip = it->second->Clip;
    Engine::VideoPlayer* player = m_videoPlayer.get();
    if (!player) {
        Engine::Debug::LogWarning("[CinemaManager] no video player: the cinema is skipped", this);
        if (onPrepared) onPrepared();
        return;
    }
    player->SetClip(clip);
    // The clip is already prepared, so no completion event needs to be awaited.
    if (player->isPrepared() && player->clip() == clip) {
        if (onPrepared) onPrepared();
        return;
    }
    ResetPlayer();
    // This preparation's own completion: it answers when its clip is the one prepared, and
    // prepares its clip again when another clip's preparation came first.
    auto id = std::make_shared<Engine::ListenerId>();
    Engine::Ref<CinemaManager> self = this;
    std::weak_ptr<Engine::VideoClip> weakClip = clip;
    *id =
        m_onPrepared.Add(Engine::Callback<>::Make(this, &kPreparedKey, [self, id, key, weakClip, onPrepared] {
            CinemaManager* m = self.get();
            if (!m) return;
            // Removed before anything else happens, so one request answers once and a repeated
            // PrepareCore does not leave two listeners.
            m->m_onPrepared.Remove(*id);
            // A clip unloaded during preparation gives null here; the other path then loads it
            // again.
            std::shared_ptr<Engine::VideoClip> mine = weakClip.lock();
            if (mine && m->m_lastPrepared.lock() == mine) {
                if (onPrepared) onPrepared();
            } else {
                m->PrepareCore(key, onPrepared);
            }
        }));
    player->Prepare();
}

// Takes the key by value because the coroutine may go on after the caller's string is gone. It
// also completes when the load fails, so awaiting it does not prove that a clip is ready.
Engine::Task<void> CinemaManager::Prepare_Async(std::string key) {
    Engine::TaskCompletionSource<void> done;
    Prepare(key, [done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
}

// ---- showing

void CinemaManager::ShowCinema() {
    if (Engine::RawImage* image = m_rawImage.get()) image->gameObject()->SetActive(true);
    FitScreenImage();
    if (Engine::Canvas* canvas = m_canvas.get()) {
        // The canvas gets the cinema view's camera each time it is shown; without a view it keeps
        // the one it has.
        canvas->SetEnabled(true);
        if (m_view) canvas->SetWorldCamera(m_view->camera());
    }
}

void CinemaManager::HideCinema() {
    if (Engine::RawImage* image = m_rawImage.get()) image->gameObject()->SetActive(false);
    if (Engine::Canvas* canvas = m_canvas.get()) canvas->SetEnabled(false);
    // Clears the clip from the player, so a cinema must be prepared again before it is shown next.
    // The clip stays loaded in m_videos until UnloadVideo.
    if (Engine::VideoPlayer* player = m_videoPlayer.get()) player->SetClip(nullptr);
    Engine::Resources::UnloadUnusedAssets();
}

// A missing canvas or image does not count as hidden, so with neither of them this is true.
bool CinemaManager::IsShown() const {
    const Engine::Canvas* canvas = m_canvas.get();
    const Engine::RawImage* image = m_rawImage.get();
    return (canvas ? canvas->enabled() : true) && (image ? image->gameObject()->activeSelf() : true);
}

// Stops the player before releasing the texture it draws into. The texture object itself is kept
// and stays the player's target.
void CinemaManager::ResetPlayer() {
    if (Engine::VideoPlayer* player = m_videoPlayer.get()) player->Stop();
    if (m_renderTexture) m_renderTexture->Release();
}

// ---- where the cinema meets the views and the in-game UI

// The cinema view comes in with the view manager's transition (not awaited): the playback
// starts together with it.
void CinemaManager::EnterCinemaView() {
    if (!m_view) {
        Engine::Debug::LogWarning("[CinemaManager] no cinema view: the view stays as it is", this);
        return;
    }
    // Forget lets the transition run on its own, so this returns before the view has changed.
    ViewManager::I()->TransitionTo(m_view.get()).Forget();
}

// A text of the cinema, shown on the in-game lower layer (not awaited); the log line keeps its
// video time for the headless runs.
void CinemaManager::ShowText(const std::string& key) {
    const Engine::VideoPlayer* player = m_videoPlayer.get();
    Engine::Debug::Log(
        Engine::Format("[CinemaManager] ShowText {0} at {1:F2} s", key, player ? player->time() : 0.0), this);
    // Passes only the key; finding the text for it is left to the UI manager.
    UI::UIManager::I()->ShowText(key, UI::LayerType::Lower, true, nullptr).Forget();
}

// A dynamic text, handed to the in-game lower layer's dynamic-text image.
void CinemaManager::ShowDynamicText(const DynamicTextInfo& info) {
    const Engine::VideoPlayer* player = m_videoPlayer.get();
    Engine::Debug::Log(
        Engine::Format("[CinemaManager] ShowDynamicText at {0:F2} s", player ? player->time() : 0.0), this);
    if (UI::IngameUI_Lower* lower = UI::UIManager::I()->Ingame_Lower())
        lower->ShowDynamicText(info);
    else
        Engine::Debug::LogWarning("[CinemaManager] no in-game lower layer to show the dynamic text on", this);
}

// Registers the scene references, the texture size and the debug switch; the load, prepare and
// playback state is left out.
void CinemaManager::Reflect(Engine::TypeBuilder<CinemaManager>& t) {
    t.Field("IS_DEBUG", &CinemaManager::IS_DEBUG);
    t.Field("m_view", &CinemaManager::m_view);
    t.Field("m_canvas", &CinemaManager::m_canvas);
    t.Field("m_videoPlayer", &CinemaManager::m_videoPlayer);
    t.Field("m_rawImage", &CinemaManager::m_rawImage);
    t.Field("m_renderTextureWidth", &CinemaManager::m_renderTextureWidth);
    t.Field("m_renderTextureHeight", &CinemaManager::m_renderTextureHeight);
}

}  // namespace Tarn::Cinemas
