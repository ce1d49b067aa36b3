#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"

namespace Engine {

// Every player, advanced once per frame at the start of the frame and finished in the render
// phase. Players made during a pass join from the next one.
struct VideoLoop {
    std::vector<VideoPlayer*> players;  // creation order; null where one has gone
    bool hooked = false;

    static VideoLoop& Get() {
        static VideoLoop* loop = new VideoLoop();
        [[maybe_unused]] static const bool reset = WorldReset::Register([] { *loop = VideoLoop(); });
        return *loop;
    }
    void Add(VideoPlayer* p) {
        if (!hooked) {
            hooked = true;
            World::Get().AddHook(FramePhase::Input, [this] { Each(&VideoPlayer::Advance); });
            World::Get().AddHook(FramePhase::Render, [this] { Each(&VideoPlayer::FinishFrame); });
        }
        p->m_listIndex = static_cast<int>(players.size());
        players.push_back(p);
    }
    void Remove(VideoPlayer* p) {
        if (p->m_listIndex < 0 || p->m_listIndex >= static_cast<int>(players.size())) return;
        if (players[p->m_listIndex] == p) players[p->m_listIndex] = nullptr;
        p->m_listIndex = -1;
    }
    void Each(void (VideoPlayer::*step)()) {
        size_t n = players.size();
        for (size_t i = 0; i < n; ++i) {
            VideoPlayer* p = players[i];
            if (p && p->IsAlive() && p->isActiveAndEnabled()) (p->*step)();
        }
        if (n != players.size()) return;
        std::erase(players, nullptr);
        Reindex();
    }
    void Reindex() {
        for (size_t i = 0; i < players.size(); ++i) players[i]->m_listIndex = static_cast<int>(i);
    }
};

VideoPlayer::VideoPlayer() {
    VideoLoop::Get().Add(this);
}

VideoPlayer::~VideoPlayer() {
    VideoLoop::Get().Remove(this);
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void VideoPlayer::Prepare() {
    if (!m_clip || m_prepared || m_prepareLeft >= 0) return;
    m_prepareLeft = m_prepareFrames;
    if (m_prepareLeft == 0) CompletePrepare();
}

void VideoPlayer::CompletePrepare() {
    m_prepareLeft = -1;
    m_prepared = true;
    if (m_playWhenPrepared) {
        m_playWhenPrepared = false;
        m_playing = true;
        m_reachedEnd = false;
    }
    prepareCompleted.Invoke(this);
}

void VideoPlayer::Play() {
    if (!m_clip) return;
    if (!m_prepared) {
        m_playWhenPrepared = true;
        Prepare();
        return;
    }
    if (m_time >= length()) m_time = 0;  // a clip played to its end starts over
    m_playing = true;
    m_reachedEnd = false;
}

void VideoPlayer::Pause() {
    m_playWhenPrepared = false;
    m_playing = false;
}

void VideoPlayer::Stop() {
    m_playing = false;
    m_playWhenPrepared = false;
    m_prepared = false;
    m_prepareLeft = -1;
    m_reachedEnd = false;
    m_time = 0;
}

uint64_t VideoPlayer::frame() const {
    if (!m_clip) return 0;
    uint64_t last = m_clip->frameCount();
    auto f = static_cast<uint64_t>(m_time * m_clip->frameRate());
    return last > 0 ? std::min(f, last - 1) : 0;
}

void VideoPlayer::Advance() {
    if (m_prepareLeft > 0 && --m_prepareLeft == 0) {
        CompletePrepare();
        return;  // the first frame of a fresh start shows time 0
    }
    if (!m_playing) return;
    m_time = std::min(m_time + static_cast<double>(Time::deltaTime()) * m_speed, length());
    if (m_time >= length()) {
        m_playing = false;
        m_reachedEnd = true;
    }
}

void VideoPlayer::FinishFrame() {
    if (!m_reachedEnd) return;
    m_reachedEnd = false;
    loopPointReached.Invoke(this);
}

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& t) {
    t.Field("playbackSpeed", &VideoPlayer::m_speed);
    t.Field("prepareFrames", &VideoPlayer::m_prepareFrames);
}

namespace {
const RegisterComponent<VideoPlayer> kVideoPlayerComponent;
const AutoRegister<VideoClip> kVideoClipType;
}  // namespace

}  // namespace Engine
