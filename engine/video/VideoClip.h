#pragma once
// A video clip. Headless, a clip is only its description: how long it runs and at what frame
// rate. A content pack holds one as a small asset file:
//   {"$type": "VideoClip", "length": 10, "frameRate": 30}
#include <cstdint>

#include "engine/assets/ScriptableObject.h"

namespace Engine {

class VideoClip : public ScriptableObject {
public:
    VideoClip() = default;
    VideoClip(double length, double frameRate) : m_length(length), m_frameRate(frameRate) {}
    std::string_view GetTypeName() const override { return "VideoClip"; }

    // Seconds; never negative.
    double length() const { return m_length > 0 ? m_length : 0; }
    double frameRate() const { return m_frameRate; }
    uint64_t frameCount() const;

    static void Reflect(TypeBuilder<VideoClip>& t);

private:
    double m_length = 0;
    double m_frameRate = 30;
};

}  // namespace Engine
