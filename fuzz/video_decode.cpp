// Bytes as a video clip: a clip that reads plays its pictures in order, each at or before the
// clock, no more of them than its length holds, and each converts to a small RGBA picture.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TarnFuzz::Quiet();
    auto clip =
        Engine::VideoClip::Decode(std::string(reinterpret_cast<const char*>(data), size), "fuzz.webm");
    if (!clip) __builtin_trap();
    if (!clip->hasPictures()) {
        if (clip->length() != 0) __builtin_trap();  // an unreadable clip ends at once
        return 0;
    }
    if (clip->width() < 1 || clip->height() < 1 || clip->width() > Engine::VideoDecoder::kMaxSide ||
        clip->height() > Engine::VideoDecoder::kMaxSide || !(clip->length() > 0) ||
        clip->length() > Engine::VideoDecoder::kMaxLength)
        __builtin_trap();
    Engine::VideoDecoder decoder;
    if (!decoder.Open(clip->encoded(), clip->source())) return 0;
    static std::vector<uint8_t> picture(16 * 9 * 4);
    const double step = 1.0 / clip->frameRate();
    int64_t last = -1;
    for (double t = 0; t <= clip->length() + step; t += step) {
        const bool ok = decoder.ShowAt(t);
        if (decoder.frameIndex() < last) __builtin_trap();
        if (decoder.frameIndex() >= 0 && decoder.frameTime() > t + 1e-6) __builtin_trap();
        if (decoder.frameIndex() > static_cast<int64_t>(clip->length() * clip->frameRate()) + 2)
            __builtin_trap();
        last = decoder.frameIndex();
        if (last >= 0) decoder.ConvertTo(picture.data(), 16 * 4, 16, 9);
        if (!ok) break;
    }
    return 0;
}
