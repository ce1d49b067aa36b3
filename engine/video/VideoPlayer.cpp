/*
 * Moves active video players along their clocks and turns the time into pictures. A shared list
 * hooks the input phase, where Advance moves the time and ShowPictures steps the decoder up to it,
 * and the render phase, where FinishFrame raises the seek and end events that were only flagged
 * before. Playing needs a preparation, which opens the decoder and shows a first picture. Changing
 * the source, URL or clip goes through Stop, which drops both. DrawPicture fits each new picture
 * into the target texture, or into a private one that Draw lays over the target camera.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasRendererRegistry.h"
#include "engine/render/RenderTarget.h"

namespace Engine {

// Every player, advanced once per frame at the start of the frame and finished in the render
// phase. Players made during a pass join from the next one.
struct VideoLoop {
    std::vector<VideoPlayer*> players;  // creation order; null where one has gone
    bool hooked = false;

    // Not deleted, so a player destroyed late at exit still finds a list. The reset overwrites the
    // object in place and clears `hooked`, so the next Add installs the hooks again.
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
        // After a reset a player may hold an index past the end, or one that now belongs to
        // another player; the range check and the comparison below cover both.
        if (p->m_listIndex < 0 || p->m_listIndex >= static_cast<int>(players.size())) return;
        // The slot is nulled, not erased, so indexes stay steady for a pass that is running.
        if (players[p->m_listIndex] == p) players[p->m_listIndex] = nullptr;
        p->m_listIndex = -1;
    }
    void Each(void (VideoPlayer::*step)()) {
        size_t n = players.size();
        for (size_t i = 0; i < n; ++i) {
            VideoPlayer* p = players[i];
            if (p && p->IsAlive() && p->isActiveAndEnabled()) (p->*step)();
        }
        // The list grew during the pass, so compacting waits for a later one; null slots are
        // skipped until then.
        if (n != players.size()) return;
        std::erase(players, nullptr);
        // Erasing shifts players down: with slot 1 of 3 gone, the player at 2 moves to 1, and
        // Remove needs that new index.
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
    CanvasRendererRegistry::Unregister(this);
}

void VideoPlayer::SetSource(VideoSource source) {
    if (source == m_source) return;
    Stop();
    m_source = source;
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == m_url) return;
    Stop();
    m_url = std::move(url);
    // In URL mode length() and frameCount() read 0 from here until a preparation loads the new
    // file.
    m_urlClip.reset();
}

void VideoPlayer::SetRenderMode(VideoRenderMode mode) {
    m_renderMode = mode;
    UpdateCanvas();
}

void VideoPlayer::SetTargetCamera(Camera* camera) {
    m_camera = Ref<Camera>(camera);
    UpdateCanvas();
}

void VideoPlayer::SetTargetAudioSource(AudioSource* source) {
    m_audio = Ref<AudioSource>(source);
}

// Drawn over a camera only in a camera mode with a camera to draw on.
void VideoPlayer::UpdateCanvas() {
    const bool onCamera = (m_renderMode == VideoRenderMode::CameraFarPlane ||
                           m_renderMode == VideoRenderMode::CameraNearPlane) &&
                          m_camera;
    if (onCamera)
        CanvasRendererRegistry::Register(this);
    else
        CanvasRendererRegistry::Unregister(this);
}

void VideoPlayer::Draw(RenderTarget& target, Camera* camera) {
    // Stop keeps the camera texture but sets m_drawnIndex to -1, which is what takes the old
    // picture off the view.
    if (!camera || camera != m_camera.get() || !m_cameraPicture || m_drawnIndex < 0) return;
    if (!IsAlive() || !isActiveAndEnabled()) return;
    target.DrawTexture(Rect(0, 0, static_cast<float>(target.width()), static_cast<float>(target.height())),
                       *m_cameraPicture);
}

RenderTexture* VideoPlayer::PictureTarget() {
    if (m_renderMode != VideoRenderMode::CameraFarPlane && m_renderMode != VideoRenderMode::CameraNearPlane)
        return m_target.get();
    if (!m_camera) return nullptr;
    const Camera& cam = *m_camera;
    const int w = std::max(1, static_cast<int>(cam.pixelWidth()));
    const int h = std::max(1, static_cast<int>(cam.pixelHeight()));
    // The size is checked only when a picture is drawn, so after a camera resize the old texture
    // stays in use until then.
    if (!m_cameraPicture || m_cameraPicture->width() != w || m_cameraPicture->height() != h)
        m_cameraPicture = std::make_shared<RenderTexture>(w, h);
    return m_cameraPicture.get();
}

void VideoPlayer::SetTime(double seconds) {
    if (!Current()) return;
    // NaN would pass through the clamp; infinity also goes to the start, not to the end.
    if (!std::isfinite(seconds)) seconds = 0;
    m_time = std::clamp(seconds, 0.0, length());
    // A seek in the frame that reached the end cancels the loopPointReached still waiting for the
    // render phase.
    m_reachedEnd = false;
    if (m_audio && m_audio->clip())
        m_audio->SetTime(static_cast<float>(std::min<double>(m_time, m_audio->clip()->length())));
    // Before preparation only the time is kept; CompletePrepare later opens the pictures at it,
    // and no seekCompleted follows.
    if (!m_prepared) return;
    ShowPictures();
    m_seeked = true;
}

void VideoPlayer::SetFrame(int64_t frame) {
    if (!Current() || !(frameRate() > 0)) return;
    // Frame 45 at 30 frames a second seeks to 1.5 s; negative frames count as 0.
    SetTime(static_cast<double>(std::max<int64_t>(frame, 0)) / frameRate());
}

void VideoPlayer::RaiseError(const std::string& message) {
    Debug::LogError("VideoPlayer: " + message);
    errorReceived.Invoke(this, message);
}

// The URL's file read and decoded into the clip it plays; false (and the error raised) when not.
bool VideoPlayer::OpenUrl() {
    std::string path = m_url;
    if (path.rfind("file://", 0) == 0) path = path.substr(7);
    if (path.empty()) {
        RaiseError("no URL to play");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        RaiseError("cannot open the URL " + m_url);
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto clip = VideoClip::Decode(std::move(bytes), m_url);
    if (!clip->hasPictures()) {
        RaiseError("cannot decode the URL " + m_url);
        return false;
    }
    m_urlClip = std::move(clip);
    return true;
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    if (clip == m_clip) return;
    Stop();
    m_clip = std::move(clip);
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<RenderTexture> target) {
    m_target = std::move(target);
    // ShowPictures draws only when the index changes, so a new target gets the current picture
    // here. The index is the same, so m_framesShown does not grow.
    if (m_decoder && m_drawnIndex >= 0) DrawPicture();
}

void VideoPlayer::Prepare() {
    if (m_prepared || m_prepareLeft >= 0) return;
    if (m_source == VideoSource::Url && !OpenUrl()) {
        // Otherwise a later Prepare that succeeds would start playing by itself.
        m_playWhenPrepared = false;
        return;
    }
    if (!Current()) return;
    m_prepareLeft = m_prepareFrames;
    if (m_prepareLeft == 0) CompletePrepare();
}

void VideoPlayer::CompletePrepare() {
    m_prepareLeft = -1;
    m_prepared = true;
    OpenPictures();
    // Copied before the event, because a listener that calls Stop clears m_broken.
    const bool broken = m_broken;
    if (m_playWhenPrepared) {
        m_playWhenPrepared = false;
        m_playing = true;
        m_reachedEnd = false;
    }
    prepareCompleted.Invoke(this);
    // Such a clip still plays to its (immediate) end, so whoever waits for the end gets it.
    if (broken && Current()) RaiseError("cannot open the pictures of " + Current()->source());
}

void VideoPlayer::Play() {
    // A URL's clip may not exist until Prepare reads it, so only a missing clip in clip mode stops
    // here.
    if (!Current() && m_source != VideoSource::Url) return;
    if (!m_prepared) {
        m_playWhenPrepared = true;
        Prepare();
        return;
    }
    // Only the clock is rewound; the next Advance finds the decoder ahead of it and ShowPictures
    // reopens the clip.
    if (m_time >= length()) m_time = 0;  // a clip played to its end starts over
    m_playing = true;
    m_reachedEnd = false;
}

void VideoPlayer::Pause() {
    // Pausing during a preparation cancels the pending start, but the preparation itself runs on.
    m_playWhenPrepared = false;
    m_playing = false;
}

// Seek and end events still waiting for the render phase are dropped too. The target texture is
// not cleared.
void VideoPlayer::Stop() {
    m_playing = false;
    m_playWhenPrepared = false;
    m_prepared = false;
    m_prepareLeft = -1;
    m_reachedEnd = false;
    m_seeked = false;
    m_time = 0;
    m_decoder.reset();
    m_broken = false;
    m_drawnIndex = -1;
    m_framesShown = 0;
}

double VideoPlayer::frameTime() const {
    return m_decoder && m_drawnIndex >= 0 ? m_decoder->frameTime() : -1;
}

// A fresh decoder at the clip's start, its first picture on the target.
void VideoPlayer::OpenPictures() {
    m_decoder.reset();
    m_broken = false;
    m_drawnIndex = -1;
    m_framesShown = 0;
    const std::shared_ptr<VideoClip>& clip = Current();
    // A clip without pictures is not broken: its clock runs to the end with no decoder.
    if (!clip || !clip->hasPictures()) return;
    auto decoder = std::make_unique<VideoDecoder>();
    if (!decoder->Open(clip->encoded(), clip->source())) {
        m_broken = true;
        return;
    }
    m_decoder = std::move(decoder);
    // ShowPictures can call back into this method, but only once: a fresh decoder's frameTime is
    // -1, which is never after the player's time.
    ShowPictures();
}

// Moves the pictures to the player's time; a broken stream ends the clip where it broke.
void VideoPlayer::ShowPictures() {
    if (!m_decoder) return;
    // The decoder only goes forward, so a seek from 5 s back to 2 s opens the clip afresh and
    // decodes from its start up to 2 s.
    if (m_decoder->frameTime() > m_time) {  // the clip started over
        OpenPictures();
        return;
    }
    if (!m_decoder->ShowAt(m_time)) m_broken = true;
    // Runs after a failure as well, so the last picture reached before the break is still drawn.
    if (m_decoder->frameIndex() != m_drawnIndex) DrawPicture();
}

void VideoPlayer::EndHere() {
    m_playing = false;
    m_reachedEnd = true;
}

void VideoPlayer::DrawPicture() {
    const int64_t index = m_decoder->frameIndex();
    if (index < 0) return;
    if (index != m_drawnIndex) ++m_framesShown;
    // Recorded before the target is looked up, so pictures are counted even with nowhere to draw
    // them.
    m_drawnIndex = index;
    RenderTexture* target = PictureTarget();
    if (!target) return;
    PixelBuffer& px = target->pixelBuffer();
    const int tw = px.width(), th = px.height();
    const int vw = m_decoder->width(), vh = m_decoder->height();
    if (tw <= 0 || th <= 0 || vw <= 0 || vh <= 0) return;
    // Fit inside, centred; the rest is black.
    const double scale = std::min(static_cast<double>(tw) / vw, static_cast<double>(th) / vh);
    // A 1920x1080 clip in an 800x600 target gets scale 0.4167, so 800x450 with y0 = 75. The lower
    // bound of 1 keeps a very flat or narrow picture from rounding to nothing.
    const int dw = std::clamp(static_cast<int>(std::lround(vw * scale)), 1, tw);
    const int dh = std::clamp(static_cast<int>(std::lround(vh * scale)), 1, th);
    const int x0 = (tw - dw) / 2, y0 = (th - dh) / 2;
    m_scratch.resize(static_cast<size_t>(dw) * dh * 4);
    if (!m_decoder->ConvertTo(m_scratch.data(), dw * 4, dw, dh)) return;
    const PixelLayout layout = px.layout();
    for (int row = 0; row < th; ++row) {
        // With 600 rows and y0 = 75, buffer row 524 gives top 75, the picture's first row.
        const int top = th - 1 - row;  // the buffer's rows run bottom-up, the picture's top-down
        const bool inside = top >= y0 && top < y0 + dh;
        const uint8_t* src = inside ? m_scratch.data() + static_cast<size_t>(top - y0) * dw * 4 : nullptr;
        if (layout == PixelLayout::RGBA8) {
            uint8_t* dst = px.Row8(row);
            auto black = [](uint8_t* p, int n) {
                for (int x = 0; x < n; ++x, p += 4) p[0] = p[1] = p[2] = 0, p[3] = 255;
            };
            if (!src) {
                black(dst, tw);
                continue;
            }
            black(dst, x0);
            std::memcpy(dst + static_cast<size_t>(x0) * 4, src, static_cast<size_t>(dw) * 4);
            // An odd spare pixel falls to this side: 201 spare columns give 100 on the left and
            // 101 here.
            black(dst + static_cast<size_t>(x0 + dw) * 4, tw - x0 - dw);
        } else if (layout == PixelLayout::RGBAF) {
            float* dst = px.RowF(row);
            for (int x = 0; x < tw; ++x, dst += 4) {
                if (src && x >= x0 && x < x0 + dw) {
                    const uint8_t* p = src + static_cast<size_t>(x - x0) * 4;
                    for (int c = 0; c < 4; ++c) dst[c] = p[c] * (1.0f / 255.0f);
                } else {
                    dst[0] = dst[1] = dst[2] = 0;
                    dst[3] = 1;
                }
            }
        } else {
            for (int x = 0; x < tw; ++x) {
                Color32 c{0, 0, 0, 255};
                if (src && x >= x0 && x < x0 + dw) {
                    const uint8_t* p = src + static_cast<size_t>(x - x0) * 4;
                    c = Color32{p[0], p[1], p[2], p[3]};
                }
                px.Set32(x, row, c);
            }
        }
    }
    target->MarkUpdated();
}

uint64_t VideoPlayer::frame() const {
    const std::shared_ptr<VideoClip>& clip = Current();
    if (!clip) return 0;
    uint64_t last = clip->frameCount();
    // For 300 pictures at 30 a second over 10 s, time 9.99 gives 299 and time 10 gives 300. Short
    // of the end, the cap below holds the result at 299 even if the length outruns the pictures.
    if (m_time >= clip->length() && clip->length() > 0) return last;  // played to its end
    auto f = static_cast<uint64_t>(m_time * clip->frameRate());
    return last > 0 ? std::min(f, last - 1) : 0;
}

void VideoPlayer::Advance() {
    if (m_prepareLeft > 0 && --m_prepareLeft == 0) {
        CompletePrepare();
        return;  // the first frame of a fresh start shows time 0
    }
    if (!m_playing) return;
    // The pictures failed before this frame, on opening or in a seek, so the clip ends without
    // moving its time.
    if (m_broken) {
        EndHere();
        return;
    }
    // At 9.98 s of 10, a 0.02 s frame at speed 1.5 would reach 10.01 and is held at 10, so the end
    // test below matches exactly.
    m_time = std::min(m_time + static_cast<double>(Time::deltaTime()) * m_speed, length());
    ShowPictures();
    if (m_broken && Current()) RaiseError("the pictures of " + Current()->source() + " broke off");
    // m_broken is read again after the error event: a listener that called Stop has cleared it and
    // rewound the time.
    if (m_broken || m_time >= length()) EndHere();
}

void VideoPlayer::FinishFrame() {
    if (m_seeked) {
        // Cleared before the call, so a seek made by a listener keeps its own flag and is reported
        // in the next render phase.
        m_seeked = false;
        seekCompleted.Invoke(this);
    }
    // Tested after seekCompleted, whose listeners may have cleared it by seeking, playing or
    // stopping.
    if (!m_reachedEnd) return;
    m_reachedEnd = false;
    // The time still stands at the length here, so a listener that calls Play restarts the clip
    // from 0.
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
