#pragma once
// Reads the pictures of an encoded clip (WebM, Ogg, MP4) held in memory, in order, on the
// caller's clock: ShowAt(t) moves to the last picture whose time is at or before t. No threads
// and no wall clock, so a run shows the same pictures for the same times.
//
// Sizes are bounded before anything is decoded (see the limits below); a clip outside them, or one
// that cannot be read, fails to open with an error line naming it.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class VideoDecoder {
public:
    static constexpr int kMaxSide = 4096;
    static constexpr int64_t kMaxPixels = 4096LL * 2304;
    static constexpr double kMaxLength = 600;  // seconds
    static constexpr double kMaxFrameRate = 240;
    static constexpr size_t kMaxBytes = 256u << 20;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the clip and decodes nothing yet. False, with an error line, when it cannot be read
    // or lies outside the limits; `name` names it in the line.
    bool Open(std::shared_ptr<const std::string> bytes, const std::string& name);
    bool isOpen() const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    double frameRate() const { return m_frameRate; }
    // Seconds, as the container gives them (else counted from the pictures' times).
    double length() const { return m_length; }

    // Decodes forward to the last picture at or before `time` (seconds from the clip's start).
    // False, with an error line, when the stream breaks, or ends well before its length; the
    // picture reached so far stays. Going back in time needs a fresh Open.
    bool ShowAt(double time);
    // The picture shown: its time (-1 before the first) and its index from 0.
    double frameTime() const { return m_frameTime; }
    int64_t frameIndex() const { return m_frameIndex; }
    // True once the stream has no pictures left after the one shown.
    bool atEnd() const;

    // The picture shown, scaled to width x height, as RGBA rows top to bottom (`stride` bytes
    // apart). False when there is none.
    bool ConvertTo(uint8_t* rgba, int stride, int width, int height);

private:
    struct State;
    bool DecodeNext();
    bool Fail(const std::string& what);

    std::unique_ptr<State> m_s;
    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    double m_frameRate = 0;
    double m_length = 0;
    double m_frameTime = -1;
    int64_t m_frameIndex = -1;
};

}  // namespace Engine
