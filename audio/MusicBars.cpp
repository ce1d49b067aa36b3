/*
 * Does stateless arithmetic on sample positions and seconds. BarCrossFade searches the boundaries
 * by halves and so needs them rising, which is what AreValid checks.
 */
#include "audio/MusicBars.h"

#include <algorithm>

namespace Vix::MusicBars {

bool AreValid(const std::vector<int32_t>& bars) {
    if (bars.empty()) return false;
    for (size_t i = 1; i < bars.size(); ++i)
        if (bars[i] <= bars[i - 1]) return false;
    return true;
}

CrossFade BarCrossFade(const Playing& playing, const Incoming& incoming) {
    CrossFade out;
    const std::vector<int32_t>& bars = *playing.bars;
    const double n = static_cast<double>(playing.totalSamples);
    const double l = playing.length;
    auto seconds = [&](double sample) { return n > 0 ? static_cast<float>(sample / n * l) : 0.0f; };
    // A position exactly on a boundary belongs to the bar starting there: with bars 100 and 200,
    // sample 100 ends at 200.
    auto end = std::upper_bound(bars.begin(), bars.end(), playing.sample,
                                [](int64_t s, int32_t boundary) { return s < boundary; });
    if (end != bars.end()) {
        out.barEnd = seconds(*end);
        out.barStart = end == bars.begin() ? 0 : seconds(*(end - 1));
    } else {
        out.lastBar = true;
        out.barStart = bars.empty() ? 0 : seconds(bars.back());
        out.barEnd = playing.length;
    }
    const float span = out.barEnd - out.barStart;
    const float progress = span > 0 ? std::clamp((playing.time - out.barStart) / span, 0.0f, 1.0f) : 0;
    // In a bar from 4 s to 6 s, time 5 gives progress 0.5 and fade 1. If the incoming first bar is
    // a tenth of 20 s, the entry is at 1 s.
    const double firstBar =
        incoming.totalSamples > 0 ? static_cast<double>(incoming.firstBoundary) / incoming.totalSamples : 0;
    out.startTime = static_cast<float>(incoming.length * firstBar * progress);
    out.fade = std::max(out.barEnd - playing.time, 0.0f);
    return out;
}

float VerticalMixStart(float oldBoundary, float newBoundary, float time) {
    // Boundaries 4 and 6 give 12 at time 10, and 6 at time 3.
    return newBoundary + std::max(0.0f, time - oldBoundary);
}

}  // namespace Vix::MusicBars
