/*
 * Fills in a clip's timing and picture size by opening its bytes once with a temporary decoder.
 */
#include "engine/video/VideoClip.h"

#include <cmath>

#include "engine/video/VideoDecoder.h"

namespace Engine {

uint64_t VideoClip::frameCount() const {
    // Written as a negation so that NaN also gives 0. Ten seconds at 29.97 is 299.7, rounded to
    // 300 frames.
    if (!(m_frameRate > 0)) return 0;
    return static_cast<uint64_t>(std::llround(length() * m_frameRate));
}

std::shared_ptr<VideoClip> VideoClip::Decode(std::string bytes, const std::string& source) {
    auto clip = std::make_shared<VideoClip>();
    clip->m_source = source;
    size_t slash = source.find_last_of('/');
    // "movies/intro.webm" names the clip "intro"; a name without a dot is kept whole.
    std::string stem = slash == std::string::npos ? source : source.substr(slash + 1);
    clip->SetName(stem.substr(0, stem.find_last_of('.')));
    auto shared = std::make_shared<const std::string>(std::move(bytes));
    VideoDecoder probe;
    // The decoder has logged the reason; the clip keeps length 0 and no bytes.
    if (!probe.Open(shared, source)) return clip;
    clip->m_length = probe.length();
    clip->m_frameRate = probe.frameRate();
    clip->m_width = probe.width();
    clip->m_height = probe.height();
    clip->m_encoded = std::move(shared);
    return clip;
}

void VideoClip::Reflect(TypeBuilder<VideoClip>& t) {
    t.Base<ScriptableObject>();
    t.Field("length", &VideoClip::m_length);
    t.Field("frameRate", &VideoClip::m_frameRate);
}

}  // namespace Engine
