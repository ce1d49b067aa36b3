#pragma once
// The video player component, headless: it plays a clip to a clock.
//
// Prepare takes `prepareFrames` frames (0: at once, inside the call) and then raises
// prepareCompleted; Play on a clip that is not prepared prepares it first and starts when ready.
// While playing, `time` (seconds) advances by the frame's scaled delta time x playbackSpeed at the
// start of each frame (input phase), so everything later in the frame reads one value. It is
// clamped to the clip's length; in the first frame that reaches the length the player stops
// playing (time stays at the length) and raises loopPointReached at the end of the frame's
// after-update phase (render phase), after the frame's per-frame streams have seen that time.
// Stop rewinds to 0 and drops the preparation; Pause keeps the time.
//
// An encoded clip's pictures go to the target texture, scaled to fit inside it with black bars
// (letter box): the picture shown is the last one whose time is at or before `time`. Preparing
// decodes the first. A clip that cannot be decoded, or whose stream breaks off, is an error line
// and ends there, as a clip reaching its end does.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/events/ListenerList.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

class VideoPlayer final : public Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    std::string_view GetTypeName() const override { return "VideoPlayer"; }

    const std::shared_ptr<VideoClip>& clip() const { return m_clip; }
    // A different clip (none included) stops the player and drops its preparation.
    void SetClip(std::shared_ptr<VideoClip> clip);

    const std::shared_ptr<RenderTexture>& targetTexture() const { return m_target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target);

    void Prepare();
    bool isPrepared() const { return m_prepared; }
    bool isPreparing() const { return m_prepareLeft >= 0; }
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return m_playing; }

    double time() const { return m_time; }
    // Seconds of the clip on the player; 0 without one.
    double length() const { return m_clip ? m_clip->length() : 0; }
    uint64_t frame() const;
    // The time of the picture on the target (-1 when none is shown, or the clip has none) and
    // how many pictures have been shown since the clip started.
    double frameTime() const;
    int64_t framesShown() const { return m_framesShown; }

    float playbackSpeed() const { return m_speed; }
    void SetPlaybackSpeed(float speed) { m_speed = speed < 0 ? 0 : speed; }
    int prepareFrames() const { return m_prepareFrames; }
    void SetPrepareFrames(int frames) { m_prepareFrames = frames < 0 ? 0 : frames; }

    // Live lists: a listener removed by another is not called.
    ListenerList<VideoPlayer*> prepareCompleted{WalkRule::Live};
    ListenerList<VideoPlayer*> loopPointReached{WalkRule::Live};

    static void Reflect(TypeBuilder<VideoPlayer>& t);

private:
    friend struct VideoLoop;
    void Advance();
    void FinishFrame();
    void CompletePrepare();
    void OpenPictures();
    void ShowPictures();
    void DrawPicture();
    void EndHere();

    std::shared_ptr<VideoClip> m_clip;
    std::shared_ptr<RenderTexture> m_target;
    bool m_prepared = false;
    bool m_playing = false;
    bool m_playWhenPrepared = false;
    bool m_reachedEnd = false;  // this frame reached the length; the event goes out at render
    int m_prepareLeft = -1;     // frames until the preparation completes; -1 when none runs
    double m_time = 0;
    float m_speed = 1;
    int m_prepareFrames = 1;
    int m_listIndex = -1;
    std::unique_ptr<VideoDecoder> m_decoder;
    bool m_broken = false;  // the clip's pictures failed; it ends as soon as it plays
    int64_t m_drawnIndex = -1;
    int64_t m_framesShown = 0;
    std::vector<uint8_t> m_scratch;  // the scaled picture, reused from frame to frame
};

}  // namespace Engine
