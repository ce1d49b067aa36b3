#include "engine/video/VideoClip.h"

#include <cmath>

namespace Engine {

uint64_t VideoClip::frameCount() const {
    if (!(m_frameRate > 0)) return 0;
    return static_cast<uint64_t>(std::llround(length() * m_frameRate));
}

void VideoClip::Reflect(TypeBuilder<VideoClip>& t) {
    t.Base<ScriptableObject>();
    t.Field("length", &VideoClip::m_length);
    t.Field("frameRate", &VideoClip::m_frameRate);
}

}  // namespace Engine
