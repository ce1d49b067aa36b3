#pragma once
// A video clip: how long it runs, at what frame rate and, for an encoded clip, its bytes and
// picture size. A content pack holds one either as an encoded file (.webm, .ogv, .mp4: read
// with VideoClip::Decode, its pictures decoded while it plays) or, where only the timing
// matters, as a small description:
//   {"$type": "VideoClip", "length": 10, "frameRate": 30}
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/ScriptableObject.h"

namespace Engine {

class VideoClip : public ScriptableObject {
public:
    VideoClip() = default;
    VideoClip(double length, double frameRate) : m_length(length), m_frameRate(frameRate) {}
    std::string_view GetTypeName() const override { return "VideoClip"; }

    // Reads an encoded clip's length, frame rate and size. One that cannot be read is an error
    // line and a clip of no length (it ends as soon as it plays); never null.
    static std::shared_ptr<VideoClip> Decode(std::string bytes, const std::string& source);

    // Seconds; never negative.
    double length() const { return m_length > 0 ? m_length : 0; }
    double frameRate() const { return m_frameRate; }
    uint64_t frameCount() const;
    // The picture size of an encoded clip; 0 for a description.
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The encoded bytes; null for a description or a clip that could not be read.
    const std::shared_ptr<const std::string>& encoded() const { return m_encoded; }
    bool hasPictures() const { return m_encoded != nullptr; }
    // Where it was read from, for log lines.
    const std::string& source() const { return m_source; }

    static void Reflect(TypeBuilder<VideoClip>& t);

private:
    double m_length = 0;
    double m_frameRate = 30;
    int m_width = 0;
    int m_height = 0;
    std::shared_ptr<const std::string> m_encoded;
    std::string m_source;
};

}  // namespace Engine
