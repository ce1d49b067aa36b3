#pragma once
// The arithmetic of the music channel, kept apart from any player so it can be checked alone:
// where a bar-synchronised cross-fade ends and where the new piece enters, and where a vertical
// mix enters its new layer.
#include <cstdint>
#include <vector>

namespace Vix::MusicBars {

// Bars are usable when there is at least one boundary and each lies after the one before.
bool AreValid(const std::vector<int32_t>& bars);

// The playing piece: its bar boundaries (samples from the clip's start), its clip's total samples
// and length in seconds, and where it is now (sample and seconds).
struct Playing {
    const std::vector<int32_t>* bars = nullptr;
    int64_t totalSamples = 0;
    float length = 0;
    int64_t sample = 0;
    float time = 0;
};
// The piece that comes in: its first bar boundary, total samples and length.
struct Incoming {
    int32_t firstBoundary = 0;
    int64_t totalSamples = 0;
    float length = 0;
};
struct CrossFade {
    float barStart = 0;  // seconds into the playing clip
    float barEnd = 0;
    float fade = 0;        // seconds until the bar's end
    float startTime = 0;   // seconds into the incoming clip
    bool lastBar = false;  // the position lies in the open bar after the last boundary
};

// The bar holding the position ends at the first boundary after it (the clip's end in the last,
// open bar); the new piece enters at the same fraction of its own first bar.
CrossFade BarCrossFade(const Playing& playing, const Incoming& incoming);

// A layer switch keeps the position past the intro: the new layer enters at its own intro
// boundary plus the time the old piece has played past its boundary (none while still in it).
float VerticalMixStart(float oldBoundary, float newBoundary, float time);

}  // namespace Vix::MusicBars
