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
// The source is the clip or a URL (a file path, "file://" allowed): a URL is read when the
// player prepares, and one that cannot be read or decoded raises errorReceived instead of
// preparing; a clip whose pictures cannot be opened, or break off, raises it too and ends there. SetTime
// seeks; a seek on a prepared player raises seekCompleted in that frame's render phase. Once the clip has
// played to its end, frame() reads the frame count (one past the last picture).
//
// In the camera render modes the pictures are drawn over the target camera's view each time it
// renders (the software renderer has no plane behind a camera's scene, so the far plane is drawn
// like the near one); in the render-texture mode, into the target texture. A target audio source
// is the video's companion: a seek moves it to the same time.
//
// An encoded clip's pictures go to the target texture, scaled to fit inside it with black bars
// (letter box): the picture shown is the last one whose time is at or before `time`. Preparing
// decodes the first. A clip that cannot be decoded, or whose stream breaks off, is an error line
// and ends there, as a clip reaching its end does.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/render/ICanvasRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

class AudioSource;
class Camera;

enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };
enum class VideoRenderMode : int32_t {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};

class VideoPlayer final : public Behaviour, private ICanvasRenderer {
public:
    VideoPlayer();
    ~VideoPlayer() override;
    std::string_view GetTypeName() const override { return "VideoPlayer"; }

    const std::shared_ptr<VideoClip>& clip() const { return m_clip; }
    // A different clip (none included) stops the player and drops its preparation.
    void SetClip(std::shared_ptr<VideoClip> clip);

    VideoSource source() const { return m_source; }
    // A different source stops the player and drops its preparation.
    void SetSource(VideoSource source);
    const std::string& url() const { return m_url; }
    // A different URL stops the player and drops its preparation.
    void SetUrl(std::string url);

    VideoRenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(VideoRenderMode mode);
    Camera* targetCamera() const { return m_camera.get(); }
    void SetTargetCamera(Camera* camera);
    AudioSource* targetAudioSource() const { return m_audio.get(); }
    void SetTargetAudioSource(AudioSource* source);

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
    // Seeks to `seconds`, clamped into the clip; nothing without a clip.
    void SetTime(double seconds);
    void SetFrame(int64_t frame);
    // Seconds of the clip on the player; 0 without one (a URL's clip exists once prepared).
    double length() const { return Current() ? Current()->length() : 0; }
    uint64_t frameCount() const { return Current() ? Current()->frameCount() : 0; }
    double frameRate() const { return Current() ? Current()->frameRate() : 0; }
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
    ListenerList<VideoPlayer*> seekCompleted{WalkRule::Live};
    ListenerList<VideoPlayer*, const std::string&> errorReceived{WalkRule::Live};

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
    const std::shared_ptr<VideoClip>& Current() const {
        return m_source == VideoSource::Url ? m_urlClip : m_clip;
    }
    bool OpenUrl();
    void RaiseError(const std::string& message);
    void UpdateCanvas();
    void Draw(RenderTarget& target, Camera* camera) override;
    // Where the pictures go: the target texture, or the camera's picture in a camera mode.
    RenderTexture* PictureTarget();

    std::shared_ptr<VideoClip> m_clip;
    std::shared_ptr<RenderTexture> m_target;
    VideoSource m_source = VideoSource::VideoClip;
    std::string m_url;
    std::shared_ptr<VideoClip> m_urlClip;  // read from the URL at the last preparation
    VideoRenderMode m_renderMode = VideoRenderMode::RenderTexture;
    Ref<Camera> m_camera;
    Ref<AudioSource> m_audio;
    std::shared_ptr<RenderTexture> m_cameraPicture;  // the picture drawn over the camera
    bool m_seeked = false;                           // a seek this frame; the event goes out at render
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
